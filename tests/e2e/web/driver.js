// Drives the page in Debian's Chromium, headless, for tests/e2e/web/play.sh: one command a line
// on standard input, one answer a line on standard output ("ok ..." or "error ..."), so that
// the shell's steps keep one browser for the whole game. Input goes through Chromium's own
// input events (the DevTools protocol's), as a mouse and a keyboard would send it.
//   open URL          the page; answers the client area's top-left and the page's title
//   click             a click in the middle of the Start button
//   key NAME...       each key pressed and released (Left, Up, Right, Down, space, KP_0..KP_9)
//   grab FILE         a screenshot of the page's view, as PNG
//   icon              the page's icon's address
//   start-in-drop     a hard drop with Down, and a click on Start sent as the drop's first pump
//                     begins: answers whether the click came in while the drop was still
//                     pumping (inside) or after it (outside)
'use strict';
const readline = require('readline');
const puppeteer = require('puppeteer-core');

const keys = {
  Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', space: 'Space',
};
for (let digit = 0; digit <= 9; ++digit) {
  // The keypad's digits, with Num Lock on: key codes 96 to 105.
  keys['KP_' + digit] = 'Numpad' + digit;
}

let browser;
let page;
const errors = [];

async function run(words) {
  switch (words[0]) {
    case 'open': {
      browser = await puppeteer.launch({
        executablePath: process.env.ZUKA_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        // The tests run as root in containers, where Chromium's sandbox cannot start; the page
        // is the project's own.
        args: ['--no-sandbox', '--window-size=640,640'],
      });
      page = await browser.newPage();
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('dialog', (d) => errors.push('a message box: ' + d.message()));
      await page.setViewport({ width: 640, height: 640, deviceScaleFactor: 1 });
      await page.goto(words[1], { waitUntil: 'load' });
      await page.waitForSelector('#zuka > div > button', { timeout: 20000 });
      const place = await page.evaluate(() => {
        const r = document.querySelector('#zuka > div').getBoundingClientRect();
        return [Math.round(r.left), Math.round(r.top)];
      });
      return place.join(' ') + ' ' + (await page.title());
    }
    case 'click': {
      await page.click('#zuka > div > button');
      return '';
    }
    case 'key': {
      for (const name of words.slice(1)) {
        if (!keys[name]) {
          throw new Error('no key named ' + name);
        }
        await page.keyboard.press(keys[name]);
      }
      return '';
    }
    case 'grab': {
      await page.screenshot({ path: words[1], type: 'png' });
      return '';
    }
    case 'icon': {
      return page.evaluate(() => {
        const link = document.querySelector('link[rel="icon"]');
        return link ? link.href : '';
      });
    }
    case 'start-in-drop': {
      const box = await (await page.$('#zuka > div > button')).boundingBox();
      if (!page.zukaArmed) {
        page.zukaArmed = true;
        await page.exposeFunction('zukaDropBegan', () => {
          page.zukaClick = page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        });
        // The pump's turn (Module.zuka.turn, toolkit/web/page.js) counted while it waits, and
        // each click seen at the document as inside a pump or outside.
        await page.evaluate(() => {
          window.zukaPumping = 0;
          window.zukaClicks = [];
          const turn = Module.zuka.turn;
          Module.zuka.turn = () => {
            if (window.zukaArm) {
              window.zukaArm = false;
              window.zukaDropBegan();
            }
            ++window.zukaPumping;
            return turn().then(() => { --window.zukaPumping; });
          };
          document.addEventListener('click', () => {
            window.zukaClicks.push(window.zukaPumping > 0 ? 'inside' : 'outside');
          }, true);
        });
      }
      page.zukaClick = null;
      await page.evaluate(() => { window.zukaClicks = []; window.zukaArm = true; });
      await page.keyboard.press('ArrowDown');
      for (let i = 0; i < 100 && !page.zukaClick; ++i) {
        await new Promise((r) => setTimeout(r, 10));
      }
      if (!page.zukaClick) {
        throw new Error('the hard drop did not pump');
      }
      await page.zukaClick;
      return (await page.evaluate(() => window.zukaClicks)).join(',');
    }
    case 'errors':
      return errors.join(' | ');
    default:
      throw new Error('no command ' + words[0]);
  }
}

const lines = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
lines.on('line', (line) => {
  queue = queue.then(async () => {
    try {
      const answer = await run(line.trim().split(/\s+/));
      process.stdout.write('ok ' + answer + '\n');
    } catch (e) {
      process.stdout.write('error ' + String(e.message).replace(/\n/g, ' ') + '\n');
    }
  });
});
lines.on('close', () => {
  queue.then(() => (browser ? browser.close() : undefined));
});
