// The svg pictures of -hover in a real browser: a small net and a small residual file are
// converted and drawn by gnuplot, then opened in headless Chromium, driven through
// playwright-core with the system's own chromium. For each: the page loads without a script
// error, hovering the pixel of a known point shows its name and values, and clicking a key
// entry hides its layer and shows it again. A name of quotes, backslashes, markup, control
// bytes and invalid UTF-8 shows in its safe form, runs no script, and leaves the XML well-formed.
//
// node hover_test.mjs --objplot BIN --imgplot BIN --work DIR --modules DIR
//      [--examples DIR --screenshot PNG]   (the README's picture, of the example net)
//
// Exit status 77 (skipped) only where no browser can be found or installed (or no gnuplot).

import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { find_chromium, kChromiumArguments, load_playwright, run, skip } from './browser.mjs';

function argument(name, fallback) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) {
    if (fallback !== undefined) return fallback;
    throw new Error(`missing ${name}`);
  }
  return process.argv[at + 1];
}

let failures = 0;
function check(condition, what) {
  if (condition) return;
  failures += 1;
  console.log(`FAIL: ${what}`);
}

// Converts input with the program and draws the script with gnuplot; returns the svg's path
// and the script's text.
function draw(program, args, input, svg, work) {
  const script = join(work, svg.replace(/\.svg$/, '.gp'));
  const converted = run(program, ['-output', svg, ...args, input], { cwd: work });
  if (converted.status !== 0) throw new Error(`${program} failed: ${converted.stderr}`);
  writeFileSync(script, converted.stdout);
  const drawn = run('gnuplot', [script], { cwd: work });
  if (drawn.status !== 0) throw new Error(`gnuplot failed: ${drawn.stderr}`);
  const xml = run('xmllint', ['--noout', join(work, svg)]);
  check(xml.status === 0, `${svg} is well-formed XML: ${xml.stderr}`);
  return { svg: join(work, svg), script: converted.stdout.toString('latin1') };
}

// Opens the svg at its own size; every script error and every dialog (a script that should
// never have run) is counted.
async function open(browser, svg) {
  const text = readFileSync(svg, 'latin1');
  const width = Number(/width="(\d+)"/.exec(text)[1]);
  const height = Number(/height="(\d+)"/.exec(text)[1]);
  const page = await browser.newPage({ viewport: { width, height } });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('dialog', async (dialog) => {
    errors.push(`a dialog opened: ${dialog.message()}`);
    await dialog.dismiss();
  });
  await page.goto(`file://${svg}`);
  await page.waitForFunction(() => typeof gnuplot_svg !== 'undefined' && gnuplot_svg.plot_width > 0);
  return { page, errors };
}

// The pixel of a point of the graph, from the axes gnuplot wrote into the page.
async function pixel_of(page, x, y) {
  const axes = await page.evaluate(() => ({
    left: gnuplot_svg.plot_xmin,
    bottom: gnuplot_svg.plot_ybot,
    width: gnuplot_svg.plot_width,
    height: gnuplot_svg.plot_height,
    x_low: Number(gnuplot_svg.plot_axis_xmin),
    x_high: Number(gnuplot_svg.plot_axis_xmax),
    y_low: Number(gnuplot_svg.plot_axis_ymin),
    y_high: Number(gnuplot_svg.plot_axis_ymax),
  }));
  return {
    x: axes.left + ((x - axes.x_low) / (axes.x_high - axes.x_low)) * axes.width,
    y: axes.bottom - ((y - axes.y_low) / (axes.y_high - axes.y_low)) * axes.height,
  };
}

// What the hover box shows with the mouse over a pixel: its lines, or null when it is hidden.
async function hover(page, at) {
  await page.mouse.move(1, 1);
  await page.mouse.move(at.x, at.y);
  return page.evaluate(() => {
    const box = document.getElementById('hypertextbox');
    if (!box || box.getAttribute('visibility') !== 'visible') return null;
    const text = document.getElementById('hypertext');
    const lines = [...text.querySelectorAll('tspan')].map((line) => line.textContent);
    return lines.length > 0 ? lines : [text.textContent];
  });
}

// The plot clause a key entry titles, and a click on its entry's text.
async function layer_titled(page, title) {
  return page.evaluate((wanted) => {
    for (const group of document.querySelectorAll('g[id^="gnuplot_plot_"]')) {
      const name = group.querySelector(':scope > title');
      if (group.id.endsWith('_keyentry') || !name || name.textContent !== wanted) continue;
      const entry = document.getElementById(`${group.id}_keyentry`);
      const box = entry.getBoundingClientRect();
      return { id: group.id, x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }
    return null;
  }, title);
}

async function visibility(page, id) {
  return page.evaluate((layer) => document.getElementById(layer).getAttribute('visibility'), id);
}

// Clicking the entry hides the layer and a second click shows it again.
async function check_layer_switch(page, title, picture) {
  const layer = await layer_titled(page, title);
  check(layer !== null, `${picture}: the key has an entry '${title}' that switches a layer`);
  if (layer === null) return;
  await page.mouse.click(layer.x, layer.y);
  check((await visibility(page, layer.id)) === 'hidden', `${picture}: a click on '${title}' hides its layer`);
  await page.mouse.click(layer.x, layer.y);
  check((await visibility(page, layer.id)) === 'visible', `${picture}: a second click shows it again`);
}

function same_lines(shown, expected, what) {
  const ok = shown !== null && JSON.stringify(shown) === JSON.stringify(expected);
  check(ok, `${what}: the hover box shows ${JSON.stringify(expected)}, not ${JSON.stringify(shown)}`);
}

// A name that would end the script's string and the attribute, or run as markup, were it
// written as it is; with a control byte and a byte of no UTF-8.
const kHostileName = Buffer.concat([
  Buffer.from(`Q'"\\<&>');alert(1);//`, 'latin1'),
  Buffer.from([0x01, 0xff]),
]);
const kHostileShown = `Q\\x27\\x22\\x5c<&>\\x27);alert(1);//\uFFFD\uFFFD`;

async function objplot_page(browser, objplot, work) {
  const rows = [
    'C1 1000.0 2000.0 100.0 0.001 0.001 0.001 1 xyz 100 0 0 dxyz 0 0 0',
    'T2 1100.0 2100.0 100.0 0.001 0.001 0.001 2 xyz 100 0 0 dxyz 0 0 0',
    'N3 1050.0 2050.0 100.0 0.001 0.001 0.001 3 xyz 100 0 0 dxyz 0.0030 -0.0040 0.0012',
    'N4 1020.0 2080.0 100.0 0.001 0.001 0.001 3 xyz 100 0 0 dxyz -0.0010 0.0020 0.0000',
  ];
  const input = join(work, 'net.opa');
  writeFileSync(
    input,
    Buffer.concat([
      Buffer.from(`${rows.join('\n')}\n`),
      kHostileName,
      Buffer.from(' 1080.0 2020.0 100.0 0.001 0.001 0.001 3 xyz 100 0 0 dxyz 0.0001 0.0002 0.0003\n'),
    ]),
  );
  const { svg, script } = draw(objplot, ['-hover', '-autoscale'], input, 'net.svg', work);
  check(script.includes('# hover texts: 5\n'), 'objplot: the script counts its 5 hover texts');
  const { page, errors } = await open(browser, svg);
  same_lines(
    await hover(page, await pixel_of(page, 1050, 2050)),
    ['N3', 'class 3', 'X 1050 m', 'Y 2050 m', 'u 3.00 mm, v -4.00 mm, w 1.20 mm', '|(u, v)| 5.00 mm'],
    'objplot, over N3',
  );
  same_lines(
    await hover(page, await pixel_of(page, 1000, 2000)),
    ['C1', 'class 1', 'X 1000 m', 'Y 2000 m'],
    'objplot, over C1',
  );
  const hostile = await hover(page, await pixel_of(page, 1080, 2020));
  check(hostile !== null && hostile[0] === kHostileShown, `objplot: the hostile name shows as ${kHostileShown}`);
  await check_layer_switch(page, 'class 3', 'objplot');
  await check_layer_switch(page, 'correction (u, v)', 'objplot');
  // Hidden, a class's points show no hover text either.
  const layer = await layer_titled(page, 'class 1');
  await page.mouse.click(layer.x, layer.y);
  check((await hover(page, await pixel_of(page, 1000, 2000))) === null, 'objplot: a hidden point shows no text');
  check(errors.length === 0, `objplot: the page runs without a script error: ${errors.join('; ')}`);
  await page.close();

  // An overview draws no point one by one: the flagged ones carry the texts, on their dots.
  const overview = draw(objplot, ['-overview', '-hover'], input, 'overview.svg', work);
  check(overview.script.includes('# hover texts: 3\n'), 'objplot -overview: the three flagged points carry texts');
  const { page: map, errors: map_errors } = await open(browser, overview.svg);
  const flagged = await hover(map, await pixel_of(map, 1050, 2050));
  check(flagged !== null && flagged[0] === 'N3' && flagged[5] === '|(u, v)| 5.00 mm',
        `objplot -overview: the flagged N3 shows its name and length, not ${JSON.stringify(flagged)}`);
  await check_layer_switch(map, 'flagged: the 20 longest', 'objplot -overview');
  check(map_errors.length === 0, `objplot -overview: no script error: ${map_errors.join('; ')}`);
  await map.close();
}

async function imgplot_page(browser, imgplot, work) {
  const input = join(work, 'images.res');
  writeFileSync(
    input,
    Buffer.concat([
      Buffer.from('img01 3000 2000\n101 -1000.0 500.0 1.5 -2.0\n102 800.0 -600.0 -0.5 0.25\nstop-dep\n'),
      Buffer.from('img02 3000 2000\n201 200.0 300.0 2.0 1.0\n'),
      kHostileName,
      Buffer.from(' -300.0 -700.0 0.1 0.1\nstop-dep\n'),
    ]),
  );
  const { svg, script } = draw(imgplot, ['-hover', '-autoscale', '-pointsize', '2'], input, 'images.svg', work);
  check(script.includes('# hover texts: 4\n'), 'imgplot: the script counts its 4 hover texts');
  const { page, errors } = await open(browser, svg);
  same_lines(
    await hover(page, await pixel_of(page, -1000, 500)),
    ['101', 'image img01', 'x -1000, y 500 um', 'vx 1.5, vy -2 um', '|v| 2.5 um'],
    'imgplot, over 101',
  );
  same_lines(
    await hover(page, await pixel_of(page, 200, 300)),
    ['201', 'image img02', 'x 200, y 300 um', 'vx 2, vy 1 um', '|v| 2.236 um'],
    'imgplot, over 201',
  );
  const hostile = await hover(page, await pixel_of(page, -300, -700));
  check(hostile !== null && hostile[0] === kHostileShown, `imgplot: the hostile name shows as ${kHostileShown}`);
  await check_layer_switch(page, 'residual', 'imgplot');
  await check_layer_switch(page, 'image point', 'imgplot');
  check(errors.length === 0, `imgplot: the page runs without a script error: ${errors.join('; ')}`);
  await page.close();
}

// The README's picture: the hover box over the longest flagged correction of the example net,
// drawn as the README's command draws it.
async function screenshot(browser, objplot, work, examples, png) {
  writeFileSync(join(work, 'net_2000_blunders.opa'), readFileSync(join(examples, 'net_2000_blunders.opa')));
  const { svg, script } = draw(
    objplot,
    ['-hover', '-autoscale', '-labels', 'auto', '-worst', '5', '-pointsize', '0.6'],
    'net_2000_blunders.opa',
    'net_2000_hover.svg',
    work,
  );
  // The block of the flagged points' own hover marks, the longest first: its first row.
  const plot = script.slice(script.indexOf('\nplot ') + 1);
  const sources = plot.slice(0, plot.search(/[^\\]\n/) + 1).split(', \\\n');
  const blocks = plot.slice(plot.search(/[^\\]\n/) + 2).split('\ne\n');
  const marks = sources.findIndex((source) => source.includes('ps 0.8'));
  const flagged = /^\s*(\S+)\s+(\S+) "([^\\]+)\\\\n/.exec(blocks[marks]);
  const { page, errors } = await open(browser, svg);
  const lines = await hover(page, await pixel_of(page, Number(flagged[1]), Number(flagged[2])));
  check(lines !== null && lines[0] === flagged[3], `the hover box shows the flagged point ${flagged[3]}`);
  await page.screenshot({ path: png });
  check(errors.length === 0, `the example runs without a script error: ${errors.join('; ')}`);
  await page.close();
}

if (spawnSync('gnuplot', ['--version']).error) skip('no gnuplot to draw the pictures');
const chromium_path = find_chromium();
if (chromium_path === null) skip('no chromium on the path or in $CHROMIUM (Debian: apt-get install chromium)');
const playwright = load_playwright(resolve(argument('--modules')));
const work = resolve(argument('--work'));
rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });
const browser = await playwright.chromium.launch({ executablePath: chromium_path, args: kChromiumArguments });
try {
  await objplot_page(browser, resolve(argument('--objplot')), work);
  await imgplot_page(browser, resolve(argument('--imgplot')), work);
  const png = argument('--screenshot', '');
  if (png !== '') await screenshot(browser, resolve(argument('--objplot')), work, resolve(argument('--examples')), png);
} finally {
  await browser.close();
}
if (failures > 0) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('all hover checks passed');
