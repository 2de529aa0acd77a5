// The page around the viewer: scales the canvas, forwards keys to the program
// (which maps them through the shared key table), shows its frames and the
// state between runs. Loaded before infoview.js, which picks up Module.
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

function setState(state, text) {
  document.body.dataset.state = state;
  message.textContent = text;
}

// The largest whole number of device pixels per pixel that fits the window.
function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const scale = Math.max(1, Math.floor(Math.min(
      screenBox.clientWidth * ratio / canvas.width,
      screenBox.clientHeight * ratio / canvas.height)));
  canvas.style.width = `${canvas.width * scale / ratio}px`;
  canvas.style.height = `${canvas.height * scale / ratio}px`;
}

function clearCanvas() {
  context.fillStyle = '#000';
  context.fillRect(0, 0, canvas.width, canvas.height);
}

let image = null;

var Module = {
  page: {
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

window.addEventListener('keydown', (event) => {
  if (!Module.calledRun || event.isComposing || event.metaKey) return;
  Module.stringToUTF8(event.key, Module._infoview_key_buffer(0), 32);
  Module.stringToUTF8(event.code, Module._infoview_key_buffer(1), 32);
  // AltGr types characters; some systems report it as Ctrl with Alt.
  const altGraph = event.getModifierState('AltGraph');
  const typed = Module._infoview_key(event.shiftKey, event.ctrlKey && !altGraph,
                                     event.altKey && !altGraph);
  if (typed && !keepsBrowserMeaning(event)) event.preventDefault();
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
