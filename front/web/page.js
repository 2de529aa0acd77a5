// The page around the viewer: scales the canvas, forwards keys to the program
// (which maps them through the shared key table), shows its frames and the
// state between runs. Loaded before infoview.js, which picks up Module.
//
// body[data-state]: loading, running, ended (press a key to start again) or
// failed. Each shown frame also fires an "infoview-frame" event on the canvas
// (detail: the RGBA bytes and performance.now()), for tests and benchmarks.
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
    present(rgba, width, height) {
      if (!image || image.width !== width || image.height !== height) {
        canvas.width = width;
        canvas.height = height;
        image = context.createImageData(width, height);
        fitCanvas();
      }
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      canvas.dispatchEvent(new CustomEvent('infoview-frame', {
        detail: { rgba, time: performance.now() },
      }));
    },
    runStarted() {
      setState('running', '');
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

// Function keys keep their meaning for the browser (reload, fullscreen,
// developer tools) while they are also typed into the PC.
function keepsBrowserMeaning(key) {
  return /^F\d+$/.test(key);
}

window.addEventListener('keydown', (event) => {
  if (!Module.calledRun || event.isComposing) return;
  Module.stringToUTF8(event.key, Module._infoview_key_buffer(), 32);
  const alt = event.altKey || event.metaKey;
  if (Module._infoview_key(event.ctrlKey, alt) && !keepsBrowserMeaning(event.key)) {
    event.preventDefault();
  }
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
