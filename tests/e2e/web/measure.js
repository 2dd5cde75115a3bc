// Measures the page in headless Chromium, for docs/performance.md: the timer's ticks a second,
// and what the pump inside a hard drop costs, with the pump's turn of the event loop as the page
// takes it and with the turn left out (a resolved promise: ASYNCIFY's unwinding and rewinding
// alone). Prints one line a figure. Wall-clock figures for a person to read; no test asserts on
// them.
// Usage: NODE_PATH=tests/support/web/node_modules node measure.js URL [SECONDS]
'use strict';
const puppeteer = require('puppeteer-core');

const url = process.argv[2];
const seconds = Number(process.argv[3] || 10);

function summary(values) {
  if (values.length === 0) {
    return 'none';
  }
  const sorted = values.slice().sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(2)} ms, 10th to 90th percentile ${at(0.1).toFixed(2)} to ` +
    `${at(0.9).toFixed(2)} ms (${values.length})`;
}

async function measure(browser, turnKept) {
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 640 });
  // Counts the 8 ms interval's ticks, and times each pump's turn and each drop's run of pumps.
  await page.evaluateOnNewDocument(() => {
    window.zukaTicks = [];
    const setIntervalOf = window.setInterval.bind(window);
    window.setInterval = (f, ms, ...rest) =>
      setIntervalOf(() => { window.zukaTicks.push(performance.now()); f(); }, ms, ...rest);
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('#zuka > div > button');
  await page.evaluate((kept) => {
    window.zukaTurns = [];
    const turn = Module.zuka.turn;
    Module.zuka.turn = () => {
      const start = performance.now();
      const done = kept ? turn() : Promise.resolve();
      return done.then(() => window.zukaTurns.push([start, performance.now()]));
    };
  }, turnKept);
  await page.click('#zuka > div > button');
  await page.evaluate(() => { window.zukaTicks = []; });
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    await page.keyboard.press('ArrowDown');
    await new Promise((r) => setTimeout(r, 350));
    // A game that ended begins again.
    await page.click('#zuka > div > button');
  }
  const { ticks, turns } = await page.evaluate(() => ({ ticks: window.zukaTicks, turns: window.zukaTurns }));
  await page.close();
  // The pumps of one drop follow each other closely; a gap of a tick or more begins another.
  const drops = [];
  for (const [start, stop] of turns) {
    const last = drops[drops.length - 1];
    if (last && start - last.stop < 4) {
      last.stop = stop;
      last.pumps += 1;
    } else {
      drops.push({ start, stop, pumps: 1 });
    }
  }
  const span = (ticks[ticks.length - 1] - ticks[0]) / 1000;
  return {
    tickRate: (ticks.length - 1) / span,
    turn: summary(turns.map(([a, b]) => b - a)),
    drop: summary(drops.map((d) => d.stop - d.start)),
    pumps: summary(drops.map((d) => d.pumps)).replace(/ ms/g, ''),
  };
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.ZUKA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox'],
  });
  try {
    for (const kept of [true, false]) {
      const r = await measure(browser, kept);
      const name = kept ? 'with the turn' : 'without the turn';
      console.log(`ticks a second (${name}): ${r.tickRate.toFixed(1)}`);
      console.log(`a pump (${name}): ${r.turn}`);
      console.log(`a hard drop (${name}): ${r.drop}`);
      console.log(`pumps a drop (${name}): ${r.pumps}`);
    }
  } finally {
    await browser.close();
  }
})();
