// The page around the game: the loading bar, the back key from the browser's history, the
// message box, and window.wattsome for tools and tests.
'use strict';
(function () {
  var loading = document.getElementById('loading');
  var bar = loading.querySelector('.bar');
  var statusText = loading.querySelector('.status');
  var canvas = document.getElementById('canvas');
  var shown = 0;
  var most = 0;  // the most start-up dependencies waited for at once

  function showProgress(fraction) {
    shown = Math.max(shown, Math.min(1, fraction));
    bar.style.width = (shown * 100).toFixed(1) + '%';
  }

  var wattsome = window.wattsome = {
    ready: false,
    firstFrameMs: null,
    // The game's state, as the script command `dump` writes it.
    dump: function () {
      var text = wattsome.dumpText();
      return text === null ? null : JSON.parse(text);
    },
    // The same as the text the script command writes.
    dumpText: function () {
      return wattsome.ready ? Module.ccall('wattsome_dump', 'string', [], []) : null;
    },
    back: function () { if (wattsome.ready) Module._wattsome_back_key(); },
    // Whether everything stored so far has reached IndexedDB.
    saved: function () { return wattsome.ready && Module.dataSaved(); },
    messages: []
  };

  window.Module = {
    canvas: canvas,
    // The data's download reports "text (done/total)": the first half of the bar. The rest of
    // the start (the code compiled, the data and the stored progress unpacked) counts down its
    // dependencies: the second half.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m && +m[2] > 0) showProgress(0.05 + 0.45 * (+m[1] / +m[2]));
    },
    monitorRunDependencies: function (left) {
      most = Math.max(most, left);
      if (most > 0) showProgress(0.5 + 0.45 * (1 - left / most));
    },
    firstFrameShown: function () {
      wattsome.firstFrameMs = performance.now();
      wattsome.ready = true;
      showProgress(1);
      loading.classList.add('gone');
      setTimeout(function () { loading.style.display = 'none'; }, 350);
      canvas.focus();
    },
    showMessage: function (title, text) {
      wattsome.messages.push({ title: title, text: text });
      var box = document.getElementById('message');
      box.querySelector('h1').textContent = title;
      box.querySelector('p').textContent = text;
      box.style.display = 'block';
    },
    onAbort: function (what) {
      statusText.textContent = 'THE GAME COULD NOT START';
      console.error('wattsome: ' + what);
    }
  };
  showProgress(0.05);

  document.querySelector('#message button').addEventListener('click', function () {
    document.getElementById('message').style.display = 'none';
  });

  // The browser's back is the phone's back key: one history step is kept in hand and taken
  // again each time the browser goes back.
  history.replaceState({ wattsome: 'base' }, '');
  history.pushState({ wattsome: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ wattsome: 'game' }, '');
    wattsome.back();
  });

  function keepStored() { if (wattsome.ready) Module._wattsome_page_hidden(); }
  window.addEventListener('pagehide', keepStored);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') keepStored();
  });
  // No pinch zoom, no double-tap zoom, no scrolling, no text selection, anywhere on the page.
  ['gesturestart', 'gesturechange', 'dblclick', 'selectstart'].forEach(function (name) {
    document.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
})();
