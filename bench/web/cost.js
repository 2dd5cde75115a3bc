// What the page costs a machine in headless Chromium, side by side in one run, for
// docs/performance.md: the game falling by itself after Start, a page with the same 8 ms timer
// and a still canvas, and a page that moves one block picture a pixel each tick, as the game
// moves a falling pair. For each, over SECONDS: the CPU time of all of Chromium's processes (the
// kernel's account in /proc, as a share of one core), and the renderer's main-thread time that
// the DevTools protocol counts (TaskDuration). Also the page's start-up: from the navigation
// until the Start button is on the page. Figures for a person to read; nothing asserts on them.
// Usage: NODE_PATH=tests/support/web/node_modules node bench/web/cost.js URL [SECONDS] [ROUNDS]
'use strict';
const fs = require('fs');
const puppeteer = require('puppeteer-core');

const url = process.argv[2];
const seconds = Number(process.argv[3] || 10);
const rounds = Number(process.argv[4] || 3);
const ticksPerSecond = 100; // the kernel's clock ticks (USER_HZ) in /proc's times

// The page with the game's timer and a still canvas of the field's size, or, moving, with a
// block picture of 35 x 30 pixels put on a canvas that goes a pixel down each tick and starts
// again at the top, as a falling pair's sprites do.
function peer(moving) {
  return 'data:text/html;charset=utf-8,' + encodeURIComponent(`<!doctype html>
<html><body><div style="position:relative;width:378px;height:455px;background:#f0f0f0">
<canvas id="field" width="210" height="360" style="position:absolute;left:32px;top:72px"></canvas>
<canvas id="block" width="35" height="30" style="position:absolute;left:102px;top:72px"></canvas>
</div><script>
const field = document.getElementById('field').getContext('2d');
field.fillStyle = '#4060a0';
field.fillRect(0, 0, 210, 360);
const block = document.getElementById('block');
const g = block.getContext('2d');
g.fillStyle = '#e02020';
g.fillRect(2, 2, 31, 26);
let y = 0;
window.zukaReady = true;
setInterval(() => {
  if (${moving}) {
    y = (y + 1) % 330;
    block.style.top = (72 + y) + 'px';
  }
}, 8);
</script></body></html>`);
}

// The CPU time, in seconds, of the browser and every process under it.
function cpuOf(root) {
  const children = new Map();
  const times = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      times.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch (e) {
      // A process that ended meanwhile.
    }
  }
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    total += times.get(pid) || 0;
    stack.push(...(children.get(pid) || []));
  }
  return total;
}

async function measure(name, target, game) {
  const browser = await puppeteer.launch({
    executablePath: process.env.ZUKA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 640, height: 640 });
    const session = await page.target().createCDPSession();
    await session.send('Performance.enable');
    const navigated = Date.now();
    await page.goto(target, { waitUntil: 'load' });
    let startUp = null;
    if (game) {
      await page.waitForSelector('#zuka > div > button');
      startUp = Date.now() - navigated;
      await page.click('#zuka > div > button');
    } else {
      await page.waitForFunction(() => window.zukaReady);
    }
    // Settled: the first pair has begun to fall, the peers' timers run.
    await new Promise((r) => setTimeout(r, 1000));
    const task = async () => (await session.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    const pid = browser.process().pid;
    const cpu0 = cpuOf(pid);
    const task0 = await task();
    const t0 = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const cpu1 = cpuOf(pid);
    const task1 = await task();
    const wall = (Date.now() - t0) / 1000;
    return {
      name,
      chromium: (100 * (cpu1 - cpu0)) / wall,
      renderer: (100 * (task1 - task0)) / wall,
      startUp,
    };
  } finally {
    await browser.close();
  }
}

(async () => {
  const size = url.startsWith('file://') ? fs.statSync(new URL(url)).size : null;
  if (size !== null) {
    console.log(`page: ${size} bytes`);
  }
  // Alternated, so that a change of the machine's load falls on all three alike.
  for (let round = 1; round <= rounds; ++round) {
    for (const [name, target, game] of [
      ['the game, falling by itself', url, true],
      ['a still canvas and an 8 ms timer', peer(false), false],
      ['a block picture moved a pixel a tick', peer(true), false],
    ]) {
      const r = await measure(name, target, game);
      console.log(`round ${round}: ${r.name}: Chromium ${r.chromium.toFixed(1)} % of a core, ` +
        `its renderer's main thread ${r.renderer.toFixed(1)} %` +
        (r.startUp !== null ? `, Start on the page after ${r.startUp} ms` : ''));
    }
  }
})();
