// A small disk of the test's own: a tmpfs mounted on a folder inside a
// temporary folder, unmounted at the end. Mounting needs root (CI runs as
// root); elsewhere the test skips with a message.
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace testsupport {

class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    std::filesystem::create_directory(root_);
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    if (mount("tmpfs", root_.c_str(), "tmpfs", 0, size.c_str()) == 0)
      mounted_ = true;
    else
      why_not_ = std::string("a tmpfs cannot be mounted here: ") + std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) umount2(root_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why_not() const { return why_not_; }
  std::string operator/(const std::string& name) const { return root_ + "/" + name; }

  // Fills the disk with a file of its own until only bytes are free.
  void Leave(long bytes) const {
    struct statvfs disk {};
    statvfs(root_.c_str(), &disk);
    const long free = static_cast<long>(disk.f_bavail * disk.f_frsize);
    std::ofstream(root_ + "/.filler", std::ios::binary) << std::string(free - bytes, 'f');
  }

 private:
  TempDir temp_;
  std::string root_ = temp_ / "disk";
  bool mounted_ = false;
  std::string why_not_;
};

}  // namespace testsupport
