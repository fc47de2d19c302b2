// What the browser test and the page benchmark share: the system's chromium, and
// playwright-core to drive it, installed from the lock file beside this module.

import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { delimiter, join } from 'node:path';

// The exit status of a test skipped.
const kSkipped = 77;

export function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(kSkipped);
}

export function run(command, args, options = {}) {
  const result = spawnSync(command, args, { encoding: 'buffer', maxBuffer: 1 << 30, ...options });
  if (result.error) throw new Error(`${command}: ${result.error.message}`);
  return result;
}

// The browser: $CHROMIUM, or chromium on the path; null when there is none.
export function find_chromium() {
  if (process.env.CHROMIUM) return existsSync(process.env.CHROMIUM) ? process.env.CHROMIUM : null;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      if (existsSync(path)) return path;
    }
  }
  return null;
}

// A browser on a machine of no network: nothing it would fetch in the background.
export const kChromiumArguments = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// playwright-core from the lock file beside this module, installed into `modules` on first
// use; skips when it cannot be installed.
export function load_playwright(modules) {
  const require = createRequire(join(modules, 'package.json'));
  try {
    return require('playwright-core');
  } catch {
    const here = new URL('.', import.meta.url).pathname;
    mkdirSync(modules, { recursive: true });
    for (const file of ['package.json', 'package-lock.json'])
      writeFileSync(join(modules, file), readFileSync(join(here, file)));
    const npm = run('npm', ['ci', '--no-audit', '--no-fund', '--prefix', modules], { stdio: 'inherit' });
    if (npm.status !== 0) skip('playwright-core could not be installed (npm ci failed)');
    return require('playwright-core');
  }
}
