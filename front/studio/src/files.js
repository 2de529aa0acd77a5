// A pack's files as the studio holds them: a Map from path ("pages/02.txt")
// to bytes (Uint8Array), and the block form the compiler module reads and
// writes (a 32-bit count, then per file its name and its bytes, each after
// its 32-bit size, little-endian).

// The text files of a pack, in the order the file list shows them, and its
// picture.
export const PAGE_NAMES = Array.from({ length: 12 },
                                     (_, i) => `pages/${String(i + 1).padStart(2, '0')}.txt`);
export const TEXT_NAMES = [...PAGE_NAMES, 'background.txt', 'credits.txt', 'font.txt'];
export const LOGO_NAME = 'logo.png';
export const PACK_NAMES = [...TEXT_NAMES, LOGO_NAME];

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export const textBytes = (text) => encoder.encode(text);
export const bytesText = (bytes) => decoder.decode(bytes);

export function encodeFiles(files) {
  const entries = [...files].map(([name, bytes]) => [encoder.encode(name), bytes]);
  const size = 4 + entries.reduce((sum, [name, bytes]) => sum + 8 + name.length + bytes.length, 0);
  const block = new Uint8Array(size);
  const view = new DataView(block.buffer);
  let at = 0;
  const put = (bytes) => {
    view.setUint32(at, bytes.length, true);
    block.set(bytes, at + 4);
    at += 4 + bytes.length;
  };
  view.setUint32(0, entries.length, true);
  at = 4;
  for (const [name, bytes] of entries) {
    put(name);
    put(bytes);
  }
  return block;
}

export function decodeFiles(block) {
  const view = new DataView(block.buffer, block.byteOffset, block.byteLength);
  const files = new Map();
  let at = 4;
  const take = () => {
    const size = view.getUint32(at, true);
    const bytes = block.slice(at + 4, at + 4 + size);
    at += 4 + size;
    return bytes;
  };
  for (let count = view.getUint32(0, true); count > 0; --count) {
    const name = decoder.decode(take());
    files.set(name, take());
  }
  return files;
}

export function base64Bytes(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
