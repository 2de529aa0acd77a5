// The studio's compiler: contentc's own content compiler and fillers, built to
// WebAssembly (front/studio/compiler_module.cpp), one instance for the page.
import { decodeFiles, encodeFiles, textBytes } from './files.js';

let module = null;

export async function startCompiler() {
  module = await createStudioCompiler();  // eslint-disable-line no-undef
}

function put(bytes) {
  module.HEAPU8.set(bytes, module._studio_input(bytes.length));
}

function result() {
  const at = module._studio_result();
  return module.HEAPU8.slice(at, at + module._studio_result_size());
}

const text = (bytes) => new TextDecoder().decode(bytes);

// { ok: true, tables } for a pack that keeps every rule (tables: the table
// block, as the page and the executable hold it); else { ok: false,
// problems: [{ file, line, column, text }], refused } where refused means the pack
// could not be read at all.
export function compile(files) {
  put(encodeFiles(files));
  const status = module._studio_compile();
  if (status < 0) throw new Error('the compiler could not read the files handed to it');
  if (status === 0) return { ok: true, tables: result() };
  return { ok: false, problems: JSON.parse(text(result())), refused: status === 2 };
}

// Why name is not a path inside a pack; '' when it is one.
export function pathProblem(name) {
  put(textBytes(name));
  module._studio_path_problem();
  return text(result());
}

// The files contentc --new writes.
export function newPackFiles() {
  module._studio_new_pack();
  return decodeFiles(result());
}

// The DOS executable of the pack compiled last, from INFOVIEW.EXE's bytes.
export function fillExecutable(template) {
  put(template);
  if (module._studio_fill_exe() !== 0) throw new Error(text(result()));
  return result();
}

// The files of the pack's page folder, as contentc --web writes it.
export function fillPage(template) {
  put(textBytes(template));
  if (module._studio_fill_page() !== 0) throw new Error(text(result()));
  return decodeFiles(result());
}

// What the viewer shows of the pack compiled last at place (1-12 a page, 0
// the credits), as text.
export function screenText(place) {
  module._studio_screen_text(place);
  return text(result());
}

// The colours {N} names on the viewer's screen: 256 CSS colours.
export function palette() {
  module._studio_palette();
  const levels = result();
  return Array.from({ length: 256 },
                    (_, i) => `rgb(${levels[3 * i]}, ${levels[3 * i + 1]}, ${levels[3 * i + 2]})`);
}
