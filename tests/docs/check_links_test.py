#!/usr/bin/env python3
"""The link check on small repositories made for each case: what it must
accept (anchors as a code host makes them, links in code left alone) and
what it must report."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_links  # noqa: E402

GOOD_README = """# Title

See [the guide](docs/guide.md#the-contentc-command-a-b), [again](docs/guide.md#notes-1),
![a picture](docs/picture.png), [a folder](docs), [here](#title) and
[a site](https://example.org/missing).

```sh
[not a link](nowhere.md)
```

    [not a link either](nowhere.md)

`[nor this](nowhere.md)`
"""

GOOD_GUIDE = """# Guide

## The `contentc` command: a, b

## Notes

## Notes
"""

CASES = [
    # (name, files, expected problems: one substring each, in order)
    ("links, anchors and code that are fine",
     {"README.md": GOOD_README, "docs/guide.md": GOOD_GUIDE, "docs/picture.png": ""},
     []),
    ("a missing file",
     {"README.md": "[x](docs/gone.md)\n"},
     ["README.md:1: docs/gone.md: no such file"]),
    ("a missing heading, from a page of docs/",
     {"README.md": "", "docs/a.md": "# A\n\n[x](../README.md#nothing)\n"},
     ["docs/a.md:3: ../README.md#nothing: no heading with the anchor #nothing"]),
    ("a heading's anchor without its duplicate number",
     {"README.md": "# Notes\n\n# Notes\n\n[x](#notes-2)\n"},
     ["README.md:5: #notes-2: no heading"]),
    ("a link out of the repository",
     {"README.md": "[x](../outside.md)\n"},
     ["README.md:1: ../outside.md: leads out of the repository"]),
    ("an anchor into a file that is not Markdown",
     {"README.md": "[x](LICENSE#L1)\n", "LICENSE": "MIT\n"},
     ["README.md:1: LICENSE#L1: an anchor into a file that is not Markdown"]),
    ("a README of 200 lines",
     {"README.md": "line\n" * 200},
     ["README.md: 200 lines, not fewer than 200"]),
]


class CheckLinksTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder) / "repo"
                (root / "docs").mkdir(parents=True)
                for path, text in files.items():
                    (root / path).parent.mkdir(parents=True, exist_ok=True)
                    (root / path).write_text(text, encoding="utf-8")
                problems = check_links.check(root)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)


if __name__ == "__main__":
    unittest.main()
