// The page's side of the web toolkit: the elements that stand for the windows and controls, the
// keys taken at the document, the pictures put on canvases, and the text drawn for a bitmap.
// C++ reaches it through Module.zuka (toolkit/web/*.cpp) and it calls back through the
// exported functions zuka_*.
Module['zuka'] = (function () {
  var els = [null];
  var dirty = new Map();
  var painting = false;

  // The page may offer a place for the game (an element with the id "zuka"); else the body.
  function root() {
    return document.getElementById('zuka') || document.body;
  }

  function flush() {
    painting = false;
    var due = Array.from(dirty.entries());
    dirty.clear();
    due.forEach(function (entry) {
      if (els[entry[0]]) {
        _zuka_paint(entry[1]);
      }
    });
  }

  return {
    make: function (tag, parent) {
      var e = document.createElement(tag);
      e.style.position = parent ? 'absolute' : 'relative';
      e.style.margin = '0';
      e.style.boxSizing = 'border-box';
      if (tag === 'span') {
        e.style.whiteSpace = 'pre';
        e.style.lineHeight = 'normal';
      }
      if (tag === 'input') {
        e.type = 'text';
        e.spellcheck = false;
        e.autocomplete = 'off';
      }
      if (tag === 'div' && !parent) {
        e.style.overflow = 'hidden';
      }
      (parent ? els[parent] : root()).appendChild(e);
      els.push(e);
      return els.length - 1;
    },
    remove: function (id) {
      if (els[id]) {
        els[id].remove();
        els[id] = null;
        dirty.delete(id);
      }
    },
    place: function (id, left, top, width, height, visible) {
      var e = els[id];
      // A falling sprite moves a pixel a tick: only what changed is written, since each write
      // of a style makes the browser look at the page's layout again.
      var was = e.zukaPlace || {};
      var now = { left: left, top: top, width: width, height: height, visible: visible };
      if (was.left !== left) e.style.left = left + 'px';
      if (was.top !== top) e.style.top = top + 'px';
      if (was.width !== width) e.style.width = width + 'px';
      if (was.height !== height) e.style.height = height + 'px';
      if (was.visible !== visible) e.style.display = visible ? '' : 'none';
      e.zukaPlace = now;
      // A canvas's own pixels are the control's, one to one: a new size clears them.
      if (e.tagName === 'CANVAS' && (e.width !== width || e.height !== height)) {
        e.width = width;
        e.height = height;
        return 1;
      }
      return 0;
    },
    size: function (id, width, height) {
      els[id].style.width = width + 'px';
      els[id].style.height = height + 'px';
    },
    color: function (id, css) {
      els[id].style.backgroundColor = css;
    },
    font: function (id, css, color) {
      els[id].style.font = css;
      els[id].style.color = color;
    },
    text: function (id, text) {
      var e = els[id];
      if (e.tagName === 'INPUT') {
        e.value = text;
      } else {
        e.textContent = text;
      }
    },
    // The label's natural size, width in the high half: its box shrinks to the text first.
    fit: function (id) {
      var e = els[id];
      e.style.width = '';
      e.style.height = '';
      e.zukaPlace = null;
      var r = e.getBoundingClientRect();
      return Math.ceil(r.width) * 65536 + Math.ceil(r.height);
    },
    focus: function (id) {
      els[id].focus({ preventScroll: true });
    },
    title: function (text) {
      document.title = text;
    },
    onClick: function (id, button) {
      els[id].addEventListener('click', function () {
        _zuka_click(button);
      });
    },
    // At the document, in its capture phase, so that keys reach the window whatever has the
    // focus, before the focused control gets them.
    onKeys: function (id, form) {
      function key(pressed) {
        return function (e) {
          var a = document.activeElement;
          var toWindow = !a || a === document.body || a === els[id];
          var code = e.keyCode;
          var named = (code >= 37 && code <= 40) || (code >= 96 && code <= 105);
          // An arrow scrolls the page unless the score box takes it for its caret.
          if (named && !(a && a.tagName === 'INPUT')) {
            e.preventDefault();
          }
          _zuka_key(form, pressed, code, e.shiftKey, e.ctrlKey, e.altKey, toWindow);
        };
      }
      document.addEventListener('keydown', key(1), true);
      document.addEventListener('keyup', key(0), true);
    },
    // Painted once the running script has finished, as a window system paints after its events:
    // a landing that changes a picture many times puts it once.
    changed: function (id, image) {
      dirty.set(id, image);
      if (!painting) {
        painting = true;
        Promise.resolve().then(flush);
      }
    },
    flush: flush,
    // The bitmap's words, 0x??RRGGBB in memory order B, G, R, put where they changed; see-through
    // pictures leave out black.
    put: function (id, words, width, height, left, top, right, bottom, seeThrough) {
      var c = els[id];
      right = Math.min(right, width, c.width);
      bottom = Math.min(bottom, height, c.height);
      left = Math.max(left, 0);
      top = Math.max(top, 0);
      if (right <= left || bottom <= top) {
        return;
      }
      var w = right - left;
      var h = bottom - top;
      var g = c.getContext('2d');
      var picture = g.createImageData(w, h);
      var out = picture.data;
      var o = 0;
      for (var y = top; y < bottom; ++y) {
        var i = (words >> 2) + y * width + left;
        for (var x = 0; x < w; ++x, ++i, o += 4) {
          var p = HEAPU32[i];
          var rgb = p & 0xffffff;
          out[o] = (p >> 16) & 0xff;
          out[o + 1] = (p >> 8) & 0xff;
          out[o + 2] = p & 0xff;
          out[o + 3] = seeThrough && rgb === 0 ? 0 : 255;
        }
      }
      g.putImageData(picture, left, top);
    },
    // Text on its box filled with the brush, unantialiased as the desktop draws it: each pixel
    // that the glyphs cover by half or more takes the text's colour. Returns nothing; the
    // bitmap's words take the drawing.
    textOut: function (words, width, height, x, y, text, css, color, brush) {
      var c = document.createElement('canvas');
      var g = c.getContext('2d');
      g.font = css;
      var m = g.measureText(text);
      var ascent = Math.ceil(m.fontBoundingBoxAscent);
      var w = Math.ceil(m.width);
      var h = ascent + Math.ceil(m.fontBoundingBoxDescent);
      if (w <= 0 || h <= 0) {
        return;
      }
      c.width = w;
      c.height = h;
      g.font = css;
      g.fillStyle = '#000';
      g.fillText(text, 0, ascent);
      var cover = g.getImageData(0, 0, w, h).data;
      for (var row = 0; row < h; ++row) {
        var py = y + row;
        if (py < 0 || py >= height) {
          continue;
        }
        for (var col = 0; col < w; ++col) {
          var px = x + col;
          if (px >= 0 && px < width) {
            var a = cover[(row * w + col) * 4 + 3];
            HEAPU32[(words >> 2) + py * width + px] = (a >= 128 ? color : brush) >>> 0;
          }
        }
      }
    },
    icon: function (bytes, length) {
      var data = HEAPU8.slice(bytes, bytes + length);
      var link = document.querySelector('link[rel="icon"]') || document.createElement('link');
      link.rel = 'icon';
      link.type = 'image/x-icon';
      link.href = URL.createObjectURL(new Blob([data], { type: 'image/x-icon' }));
      document.head.appendChild(link);
    },
    // One turn of the event loop through a message, which runs at once where a timeout would
    // wait at least 4 ms once nested: input that waits for the turn gets in first.
    turn: function () {
      return new Promise(function (resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function () {
          channel.port1.close();
          resolve();
        };
        channel.port2.postMessage(0);
      });
    },
  };
})();
