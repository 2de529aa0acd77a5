// The live preview: the viewer's own program, taken from the page template
// the studio carries (the same WebAssembly a shipped page runs), run in this
// page on the studio's canvas.
//
// One instance of the program per pack shown. A new pack starts a new
// instance that replays the keys typed into the one before at full speed
// (their rests shortened, by the program's own rule) and shows the viewer
// where they led: in the credits, their time is counted anew. "Show page"
// starts one that replays the keys leading to that page instead. The
// instance before is let go: it ends at its next wake-up.
import { pageTemplate } from 'studio:assets';
import { base64Bytes } from './files.js';

const program = /<script id="infoview-program">\n([\s\S]*?)<\/script>/.exec(pageTemplate)[1];
const wasm = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(program)[1];
let compiled = null;  // the program's WebAssembly, compiled once for every instance
let instances = 0;

// The keys the preview's buttons type, as the keyboard does.
export const KEYS = { Left: 'ArrowLeft', Right: 'ArrowRight', Esc: 'Escape' };

export class Preview {
  // canvas: 640x480, drawn through a 2D context. onState(state) hears
  // 'running' and 'ended'; each frame shown fires 'studio-frame' on the
  // canvas (detail: performance.now(), the PC's time of its retrace and the
  // number of the instance that drew it, counted from 1 in the page).
  constructor(canvas, onState) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = this.context.createImageData(canvas.width, canvas.height);
    this.onState = onState;
    this.instance = null;
    this.tables = null;
  }

  // Shows tables (the table block): where the keys typed so far led, or at
  // place (1-12 a page, 0 the credits) at rest.
  async show(tables, place) {
    compiled ??= await WebAssembly.compile(base64Bytes(wasm));
    const before = this.instance;
    let replayLog = null;
    if (place === undefined && before?.page.running) replayLog = before.keyLog();
    if (before) before.page.retired = true;
    this.tables = tables;
    this.instance = this.start(tables, place, replayLog);
  }

  // Types a key into the viewer by its KeyboardEvent key and code; true when
  // the program took it.
  type(key, code = key, shift = false, ctrl = false, alt = false) {
    const module = this.instance?.module;
    if (!module?.calledRun) return false;
    module.stringToUTF8(key, module._infoview_key_buffer(0), 32);
    module.stringToUTF8(code, module._infoview_key_buffer(1), 32);
    return module._infoview_key(shift, ctrl, alt) !== 0;
  }

  start(tables, place, replayLog) {
    const preview = this;
    const number = ++instances;
    const page = {
      packTables: tables,
      replayPlace: place,
      replayLog,
      retired: false,
      running: false,
      present(rgba, width, height, pcTime) {
        if (page.retired || width !== preview.canvas.width || height !== preview.canvas.height) {
          return;
        }
        preview.image.data.set(rgba);
        preview.context.putImageData(preview.image, 0, 0);
        preview.canvas.dispatchEvent(new CustomEvent('studio-frame', {
          detail: { time: performance.now(), pcTime, instance: number },
        }));
      },
      runStarted() {
        page.running = true;
        if (!page.retired) preview.onState('running');
      },
      runEnded() {
        page.running = false;
        if (page.retired) return;
        preview.context.fillStyle = '#000';
        preview.context.fillRect(0, 0, preview.canvas.width, preview.canvas.height);
        preview.onState('ended');
      },
      packDamaged() {},
    };
    const module = {
      page,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance));
        return {};
      },
      print: () => {},
      printErr: (text) => console.warn(text),
    };
    new Function('Module', program)(module);  // eslint-disable-line no-new-func
    return {
      page,
      module,
      keyLog() {
        const at = module._infoview_key_log();
        return module.HEAPU8.slice(at, at + module._infoview_key_log_size());
      },
    };
  }
}
