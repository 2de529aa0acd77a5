// The page around the viewer: scales the canvas, forwards keys to the program
// (which maps them through the shared key table), turns taps and swipes into
// keys on touch screens, shows its frames and the state between runs. Loaded
// before infoview.js, which picks up Module.
//
// body[data-state]: loading, running, ended (press a key to start again) or
// failed. For tests and benchmarks the canvas fires "infoview-run" as the PC
// powers on and "infoview-frame" as each frame is shown (detail: the time
// from performance.now(); for a frame also its RGBA bytes and pcTime, the
// PC's time of its retrace in milliseconds from power-on).
'use strict';

const canvas = document.getElementById('display');
const context = canvas.getContext('2d', { alpha: false });
const message = document.getElementById('message');
const screenBox = document.getElementById('screen');
const fullscreenButton = document.getElementById('fullscreen');
const escapeButton = document.getElementById('escape');

function setState(state, text) {
  document.body.dataset.state = state;
  message.textContent = text;
}

// Where the picture fits the window at one CSS pixel per pixel or more: the
// largest whole number of device pixels per pixel that fits, square and
// sharp. On a smaller screen (a phone): the whole picture, scaled down
// smoothly to fit.
function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const fit = Math.min(screenBox.clientWidth / canvas.width,
                       screenBox.clientHeight / canvas.height);
  const smooth = fit < 1;
  const scale = smooth ? fit * ratio : Math.max(1, Math.floor(fit * ratio));
  canvas.classList.toggle('smooth', smooth);
  canvas.style.width = `${canvas.width * scale / ratio}px`;
  canvas.style.height = `${canvas.height * scale / ratio}px`;
}

function clearCanvas() {
  context.fillStyle = '#000';
  context.fillRect(0, 0, canvas.width, canvas.height);
}

let image = null;

// A page made for a pack carries the pack's compiled tables, base64, in
// #infoview-pack; a page without one shows the built-in pack.
function packTables() {
  const element = document.getElementById('infoview-pack');
  if (!element) return null;
  try {
    return Uint8Array.from(atob(element.textContent.trim()), (c) => c.charCodeAt(0));
  } catch {
    return 'damaged';
  }
}

var Module = {
  page: {
    packTables: packTables(),
    present(rgba, width, height, pcTime) {
      if (!image || image.width !== width || image.height !== height) {
        canvas.width = width;
        canvas.height = height;
        image = context.createImageData(width, height);
        fitCanvas();
      }
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      canvas.dispatchEvent(new CustomEvent('infoview-frame', {
        detail: { rgba, time: performance.now(), pcTime },
      }));
    },
    runStarted() {
      setState('running', '');
      canvas.dispatchEvent(new CustomEvent('infoview-run', {
        detail: { time: performance.now() },
      }));
    },
    runEnded() {
      clearCanvas();
      setState('ended', 'press any key to start again');
    },
    packDamaged() {
      setState('failed', 'this page is damaged: its pack does not load');
    },
  },
  onAbort() {
    setState('failed', 'infoview stopped: this browser could not run it');
  },
};

// Function keys and combinations with Ctrl, Alt or Meta keep their meaning
// for the browser (reload, fullscreen, back, ...) while they are also typed
// into the PC.
function keepsBrowserMeaning(event) {
  return /^F\d+$/.test(event.key) || event.ctrlKey || event.altKey || event.metaKey;
}

// Types a key into the PC by its KeyboardEvent key and code, as the
// keyboard does; true when the page took it.
function typeKey(key, code, shift = false, ctrl = false, alt = false) {
  if (!Module.calledRun) return false;
  Module.stringToUTF8(key, Module._infoview_key_buffer(0), 32);
  Module.stringToUTF8(code, Module._infoview_key_buffer(1), 32);
  return Module._infoview_key(shift, ctrl, alt) !== 0;
}

window.addEventListener('keydown', (event) => {
  if (event.isComposing || event.metaKey) return;
  // AltGr types characters; some systems report it as Ctrl with Alt.
  const altGraph = event.getModifierState('AltGraph');
  const typed = typeKey(event.key, event.code, event.shiftKey, event.ctrlKey && !altGraph,
                        event.altKey && !altGraph);
  if (typed && !keepsBrowserMeaning(event)) event.preventDefault();
});

// Touch, anywhere on the screen (the message between runs included): a tap
// right of the picture's middle is Right, left of it Left; a swipe to the
// left is Right (the next page, as a page turns), to the right Left. Where
// the viewer waits for any key, any of them will do.
const SWIPE_PIXELS = 40;  // CSS pixels a finger moves across for a swipe
let touchStart = null;

screenBox.addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'mouse') return;
  document.body.classList.add('touch');
  touchStart = { x: event.clientX, y: event.clientY, id: event.pointerId };
  event.preventDefault();
});

screenBox.addEventListener('pointerup', (event) => {
  if (!touchStart || event.pointerId !== touchStart.id) return;
  const dx = event.clientX - touchStart.x, dy = event.clientY - touchStart.y;
  touchStart = null;
  let forward;
  if (Math.abs(dx) >= SWIPE_PIXELS && Math.abs(dx) > Math.abs(dy)) {
    forward = dx < 0;
  } else {
    const box = canvas.getBoundingClientRect();
    forward = event.clientX >= box.left + box.width / 2;
  }
  typeKey(forward ? 'ArrowRight' : 'ArrowLeft', forward ? 'ArrowRight' : 'ArrowLeft');
  event.preventDefault();
});

screenBox.addEventListener('pointercancel', () => {
  touchStart = null;
});

escapeButton.addEventListener('click', () => {
  typeKey('Escape', 'Escape');
});

fullscreenButton.addEventListener('click', () => {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else {
    screenBox.requestFullscreen().catch(() => {});
  }
  canvas.focus();
});

canvas.addEventListener('click', () => canvas.focus());
window.addEventListener('resize', fitCanvas);
document.addEventListener('fullscreenchange', fitCanvas);

clearCanvas();
fitCanvas();
canvas.focus();
