// The pages of -hover: how long a user waits for each part of the way from a net to a page
// explored in a browser. For nets made by examples/make_examples.py it times, in one run, the
// conversion (objplot -hover -labels auto; -overview -hover from 1 000 000 points on), gnuplot's
// drawing of the svg, and the page's load in headless Chromium (until its first frame is drawn
// with the hover texts in place), each the median of --runs; beside them the plain svg of
// the same options without -hover, drawn and loaded the same way, as the ratio the hover texts
// cost. The targets at 20 000 points: the script in under 0.1 s, drawn in under 1 s, the page
// loaded in under 5 s.
//
//   node bench/hover_pages.mjs --objplot BIN [--sizes 1000 20000 1000000] [--runs 3]
//        [--modules DIR] [--work DIR]

import { mkdirSync, statSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { find_chromium, kChromiumArguments, load_playwright, run } from '../tests/browser/browser.mjs';

function values_of(name, fallback) {
  const at = process.argv.indexOf(name);
  if (at < 0) return fallback;
  const values = [];
  for (let next = at + 1; next < process.argv.length && !process.argv[next].startsWith('--'); ++next)
    values.push(process.argv[next]);
  return values;
}

const here = new URL('.', import.meta.url).pathname;
const objplot = resolve(values_of('--objplot', [''])[0]);
const sizes = values_of('--sizes', ['1000', '20000', '1000000']).map(Number);
const runs = Number(values_of('--runs', ['3'])[0]);
const work = resolve(values_of('--work', ['/tmp/hover_pages'])[0]);
const modules = resolve(values_of('--modules', [join(work, 'modules')])[0]);
const kOverviewFrom = 1000000;
mkdirSync(work, { recursive: true });

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
const seconds_of = (action) => {
  const start = process.hrtime.bigint();
  action();
  return Number(process.hrtime.bigint() - start) / 1e9;
};

const chromium = find_chromium();
if (chromium === null) throw new Error('no chromium on the path or in $CHROMIUM');
const playwright = load_playwright(modules);
const browser = await playwright.chromium.launch({ executablePath: chromium, args: kChromiumArguments });

// The seconds until the page has drawn its first frame, the script's init done.
async function page_seconds(svg) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
  const start = process.hrtime.bigint();
  await page.goto(`file://${svg}`, { timeout: 600000 });
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  await page.close();
  return seconds;
}

// Converts, draws and loads one picture `runs` times; the medians and the svg's size.
async function measure(input, options, name) {
  const svg = join(work, `${name}.svg`);
  const script = join(work, `${name}.gp`);
  const convert = [];
  const draw = [];
  const load = [];
  for (let attempt = 0; attempt < runs; ++attempt) {
    let converted;
    convert.push(seconds_of(() => (converted = run(objplot, [...options, '-output', svg, input]))));
    if (converted.status !== 0) throw new Error(`objplot failed: ${converted.stderr}`);
    writeFileSync(script, converted.stdout);
    draw.push(seconds_of(() => run('gnuplot', [script], { cwd: work })));
    load.push(await page_seconds(svg));
  }
  return { convert: median(convert), draw: median(draw), load: median(load), bytes: statSync(svg).size };
}

const row = (cells) => console.log(cells.map((cell, at) => String(cell).padStart(at === 0 ? 10 : 14)).join(''));
row(['points', 'options', 'script s', 'gnuplot s', 'page s', 'svg MB', 'page / plain']);
let met = true;
for (const points of sizes) {
  const input = join(work, `net_${points}.opa`);
  const overview = points >= kOverviewFrom;
  const generated = run('python3', [join(here, '../examples/make_examples.py'), 'opa', String(points)].concat(
    overview ? ['--pattern', '1', '--blunders', '50'] : ['--blunders', '20']));
  writeFileSync(input, generated.stdout);
  const options = overview ? ['-overview'] : ['-labels', 'auto'];
  const hover = await measure(input, ['-hover', ...options], `hover_${points}`);
  const plain = await measure(input, ['-term', 'svg', '-legend', ...options], `plain_${points}`);
  row([points, overview ? '-overview' : '-labels auto', hover.convert.toFixed(3), hover.draw.toFixed(3),
       hover.load.toFixed(2), (hover.bytes / 1e6).toFixed(1), (hover.load / plain.load).toFixed(2)]);
  if (points === 20000) met = hover.convert < 0.1 && hover.draw < 1 && hover.load < 5;
}
await browser.close();
if (sizes.includes(20000))
  console.log(met ? 'targets at 20 000 points: met' : 'targets at 20 000 points: NOT met');
