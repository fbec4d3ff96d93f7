#!/usr/bin/env node
// The game's page in Debian's headless Chromium, one case a run:
//   node webtest.js CASE      (menu, level1, solutions0..2, reload, click, touch, keys, audio, nostorage,
//                             badinput, nowebgl)
// Environment: OVINDO_WEB_DIR (build-web/ with ovindo.html), OVINDO_HOST (the native ovindo, for
// the cases that compare with it), OVINDO_SOURCE (the source tree, for the committed solutions).
// Exits 77 (a skip for ctest) naming what is missing when Chromium or the page is not there.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const SKIP = 77;
const webDir = process.env.OVINDO_WEB_DIR || '';
const nativeHost = process.env.OVINDO_HOST || '';
const sourceDir = process.env.OVINDO_SOURCE || path.resolve(__dirname, '../..');
const chromium = process.env.OVINDO_CHROMIUM || 'chromium';
/// Real seconds a case waits for the page before it gives up.
const REAL_TIMEOUT_MS = 120000;

function skip(why) {
  console.log('skipped: ' + why);
  process.exit(SKIP);
}

function fail(why) {
  console.error('FAILED: ' + why);
  process.exit(1);
}

function check(condition, why) {
  if (!condition) fail(why);
}

function haveProgram(name) {
  return childProcess.spawnSync('sh', ['-c', 'command -v "$0"', name]).status === 0;
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovindo-webtest-'));
// A Chromium that is still closing may write into its profile while the folder goes: a few retries,
// and a folder that stays is named, never a failed case.
process.on('exit', () => {
  try {
    fs.rmSync(scratch, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  } catch (error) {
    console.log('left ' + scratch + ' behind: ' + error.message);
  }
});

// ---------------------------------------------------------------------------------------------
// A static server on 127.0.0.1: the page's folder at /, the committed solutions at /solutions/,
// the case's own files at /t/.

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.script': 'text/plain' };

function serve() {
  const roots = { '/solutions/': path.join(sourceDir, 'physics/levels/solutions'), '/t/': scratch, '/': webDir };
  const server = http.createServer((request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const prefix = Object.keys(roots).find((p) => address.startsWith(p));
    const file = path.join(roots[prefix], path.normalize(address.slice(prefix.length)).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404);
        response.end('not found');
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.unref();
    resolve('http://127.0.0.1:' + server.address().port);
  }));
}

function chromiumFlags(profile, extra) {
  return ['--headless', '--no-sandbox', '--no-first-run', '--no-default-browser-check', '--disable-gpu-sandbox',
          '--enable-unsafe-swiftshader', '--mute-audio', '--user-data-dir=' + profile].concat(extra || []);
}

// A run of the page to its end (or until `until` holds), in real time: the game steps whole frames
// of 1/60 s whatever the display's rate, so a script ends alike however busy this machine is. Returns what the page shows: trace, settings, notices, shots.
async function pageRun(url, options) {
  const opts = options || {};
  return withBrowser(['--autoplay-policy=no-user-gesture-required'].concat(opts.flags || []), async (client) => {
    await openPage(client, url, 960, 640);
    await waitFor(client, opts.until || 'document.body.dataset.ended !== undefined', 'the page to end its run',
      REAL_TIMEOUT_MS, "document.getElementById('notice').textContent + (document.getElementById('trace') || {}).textContent");
    return evaluate(client, `({
      trace: document.getElementById('trace').textContent,
      settings: document.getElementById('settings').textContent,
      notice: document.getElementById('notice').textContent,
      unsupported: (document.getElementById('unsupported') || {}).textContent || '',
      shots: Array.from(document.querySelectorAll('#shots img')).map((img) => [img.id, img.src]),
    })`);
  });
}

// A Chromium under the DevTools protocol for the cases that click, reload or wait in real time.
async function withBrowser(extra, work) {
  const CDP = require('chrome-remote-interface');
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const browser = childProcess.spawn(chromium, chromiumFlags(profile, ['--remote-debugging-port=0'].concat(extra || [])
    .concat(['about:blank'])), { stdio: 'ignore' });
  try {
    // Chromium writes the port it listens on into its profile; the file may be seen half written.
    const portFile = path.join(profile, 'DevToolsActivePort');
    let port = 0;
    for (let i = 0; i < 400 && !(port > 0); ++i) {
      await sleep(50);
      if (fs.existsSync(portFile)) port = Number(fs.readFileSync(portFile, 'utf8').split('\n')[0]);
    }
    check(port > 0, 'chromium opened no DevTools port');
    const client = await CDP({ port });
    try {
      await client.Page.enable();
      await client.Runtime.enable();
      return await work(client);
    } finally {
      await client.close();
    }
  } finally {
    await stopBrowser(browser);
  }
}

// Stops a Chromium and waits until it has gone, so it no longer writes into its profile; one that
// does not end within a few seconds is killed.
async function stopBrowser(browser) {
  if (browser.exitCode !== null || browser.signalCode !== null) return;
  const gone = new Promise((resolve) => browser.once('exit', resolve));
  browser.kill();
  const timer = setTimeout(() => browser.kill('SIGKILL'), 5000);
  await gone;
  clearTimeout(timer);
}

function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

async function evaluate(client, expression) {
  const result = await client.Runtime.evaluate({ expression, returnByValue: true, awaitPromise: true });
  if (result.exceptionDetails) throw new Error(expression + ': ' + result.exceptionDetails.text);
  return result.result.value;
}

// Polls `expression` until it holds; on time-out fails, showing what `shown` evaluates to.
async function waitFor(client, expression, what, timeoutMs, shown) {
  const until = Date.now() + (timeoutMs || REAL_TIMEOUT_MS);
  while (Date.now() < until) {
    if (await evaluate(client, expression)) return;
    await sleep(100);
  }
  fail('timed out waiting for ' + what + (shown ? ':\n' + await evaluate(client, shown) : ''));
}

async function openPage(client, url, width, height) {
  await client.Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: 1, mobile: false });
  await client.Page.navigate({ url });
  await client.Page.loadEventFired();
}

// ---------------------------------------------------------------------------------------------
// The native host, headless, for the same run.

function runNative(args) {
  const data = fs.mkdtempSync(path.join(scratch, 'data-'));
  const result = childProcess.spawnSync(nativeHost, ['--headless', '--data-dir', data].concat(args),
    { encoding: 'utf8', timeout: REAL_TIMEOUT_MS });
  check(result.status === 0, 'native run ' + args.join(' ') + ' exited ' + result.status + ': ' + result.stderr);
  return result;
}

// A PNG's pixels as RGBA bytes (8-bit RGB or RGBA, not interlaced: what SDL_image writes).
function decodePng(buffer) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      check(body[8] === 8 && body[12] === 0, 'unexpected PNG format');
      channels = { 2: 3, 6: 4 }[body[9]];
      check(channels, 'unexpected PNG colour type ' + body[9]);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  const line = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
      }
      line[x] = (row[x] + predictor) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 4; ++k) out[(y * width + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    }
    line.copy(previous);
  }
  return { width, height, rgba: out };
}

function writeScript(name, text) {
  fs.writeFileSync(path.join(scratch, name), text);
  return '/t/' + name;
}

function sortedLines(text) { return text.split('\n').filter((l) => l).sort().join('\n'); }

// ---------------------------------------------------------------------------------------------
// The cases.

const cases = {};

// The main menu after its loading bar, drawn by the page and by the native headless host at the
// same moment of the same seed. The page draws through WebGL (SwiftShader), the native host
// through SDL's software renderer: the same pictures, placed the same, filtered a little
// differently where a scaled or rotated picture's edge falls between pixels. So the two must
// agree on average to within a few levels of 255, and no more than a small share of pixels may
// differ visibly; a wrong scale, offset, missing sprite, wrong colour or blank canvas breaks both.
const MENU_MEAN_LIMIT = 4;          // mean absolute difference per channel, of 255
const MENU_VISIBLE_DIFFERENCE = 48; // a pixel differs visibly beyond this in any channel
const MENU_VISIBLE_SHARE = 0.03;    // at most this share of the pixels may differ visibly
cases.menu = async (base) => {
  const script = '6.00 shot menu\n6.05 quit\n';
  const run = await pageRun(base + '/ovindo.html?seed=1&data=memfs&script=' + writeScript('menu.script', script));
  const shot = run.shots.find(([id]) => id === 'shot-menu');
  check(shot, 'the page made no shot of the menu; notices: ' + run.notice);
  const page = decodePng(Buffer.from(shot[1].replace(/^data:image\/png;base64,/, ''), 'base64'));
  const shots = fs.mkdtempSync(path.join(scratch, 'shots-'));
  const scriptFile = path.join(scratch, 'menu.script');
  runNative(['--seed', '1', '--script', scriptFile, '--shots', shots]);
  const native = decodePng(fs.readFileSync(path.join(shots, 'menu.png')));
  check(page.width === native.width && page.height === native.height,
    'page shot ' + page.width + 'x' + page.height + ', native ' + native.width + 'x' + native.height);
  let sum = 0, visible = 0;
  const pixels = page.width * page.height;
  for (let i = 0; i < pixels; ++i) {
    let worst = 0;
    for (let k = 0; k < 3; ++k) {
      const d = Math.abs(page.rgba[i * 4 + k] - native.rgba[i * 4 + k]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > MENU_VISIBLE_DIFFERENCE) ++visible;
  }
  const mean = sum / (pixels * 3), share = visible / pixels;
  console.log('menu: mean difference ' + mean.toFixed(2) + ' of 255, ' + (100 * share).toFixed(2)
    + '% of pixels differ visibly');
  check(mean <= MENU_MEAN_LIMIT, 'mean difference ' + mean.toFixed(2) + ' over ' + MENU_MEAN_LIMIT);
  check(share <= MENU_VISIBLE_SHARE, (100 * share).toFixed(2) + '% of pixels differ visibly');
};

/// A won level in a trace: its outcome line, or the winning sound where a trace has no outcome lines.
const WON = / outcome won$| effect win_\d+\.mp3$/m;

// Level 1's committed solution, played in the page, wins.
cases.level1 = async (base) => {
  const { trace } = await pageRun(base + '/ovindo.html?seed=1&data=memfs&trace=1&play=0,1&script=/solutions/0-01.script');
  check(WON.test(trace), 'no win in the trace:\n' + trace.slice(-3000));
  check(/ end$/.test(trace.trim()), 'the trace does not end with end');
};

// Committed solutions end with the same stored progress in the page as in the native host. Their
// traces are compared and shown too, not required to match: the page's C library rounds sinf,
// cosf and atan2f differently from glibc in the last bit now and then, and Box2D's rotations
// carry that into a drop landing a frame sooner or later.
// The sample comes in three groups, one ctest case each, whose pages play side by side.
const SAMPLES = [['0-01', '0-05', '0-09'], ['0-14', '0-20', '1-03'], ['1-08', '1-14', '1-20']];
const solutions = (sample) => async (base) => {
  const runs = await Promise.all(sample.map(async (level) => {
    const [box, stage] = level.split('-').map(Number);
    const page = await pageRun(base + '/ovindo.html?seed=3&data=memfs&trace=1&dump=1&play=' + box + ',' + stage
      + '&script=/solutions/' + level + '.script');
    return { level, box, stage, page };
  }));
  let failures = 0;
  for (const run of runs) {
    const dumpFile = path.join(scratch, run.level + '.dump');
    const traceFile = path.join(scratch, run.level + '.trace');
    runNative(['--seed', '3', '--play', String(run.box), String(run.stage), '--trace', traceFile,
      '--dump-settings', dumpFile, '--script', path.join(sourceDir, 'physics/levels/solutions', run.level + '.script')]);
    const pageDump = run.page.settings;
    const nativeDump = fs.readFileSync(dumpFile, 'utf8');
    const pageTrace = run.page.trace;
    const nativeTrace = fs.readFileSync(traceFile, 'utf8');
    const same = sortedLines(pageDump) === sortedLines(nativeDump) && pageDump.length > 0;
    const sameTrace = pageTrace.trim() === nativeTrace.trim();
    console.log(run.level + ': settings ' + (same ? 'same' : 'DIFFER') + ', trace ' + (sameTrace ? 'same' : 'DIFFERS'));
    if (!same) console.log('page:\n' + pageDump + '\nnative:\n' + nativeDump);
    if (!sameTrace) {
      const a = pageTrace.trim().split('\n'), b = nativeTrace.trim().split('\n');
      const at = a.findIndex((line, i) => line !== b[i]);
      console.log('  first difference at line ' + (at + 1) + ': page "' + a[at] + '", native "' + b[at] + '"');
    }
    if (!same) ++failures;
  }
  check(failures === 0, failures + ' of ' + runs.length + ' solutions end differently in the page');
};
SAMPLES.forEach((sample, i) => { cases['solutions' + i] = solutions(sample); });

// A win is kept in IndexedDB: the next visit of the page finds the second stage open.
cases.reload = async (base) => {
  await withBrowser(['--autoplay-policy=no-user-gesture-required'], async (client) => {
    await openPage(client, base + '/ovindo.html?seed=1&trace=1&play=0,1&script=/solutions/0-01.script', 960, 640);
    await waitFor(client, "document.body.dataset.ended !== undefined", 'the winning run to end');
    const trace = await evaluate(client, "document.getElementById('trace').textContent");
    check(WON.test(trace), 'level 1 was not won:\n' + trace.slice(-2000));
    // The copy into IndexedDB follows the flush; a fresh page must find it.
    await sleep(1000);
    await openPage(client, base + '/ovindo.html?dump=1&script=' + writeScript('quit.script', '0.50 quit\n'), 960, 640);
    await waitFor(client, "document.body.dataset.ended !== undefined", 'the second visit to end');
    const dump = await evaluate(client, "document.getElementById('settings').textContent");
    const notices = await evaluate(client, "document.getElementById('notice').textContent");
    check(notices === '', 'the page said: ' + notices);
    // Stage 1's record with its score, and the record that opens stage 2.
    check(/^STAGEINFOS_STAGE_\d+=2$/m.test(dump) && /^STAGEINFOS_SCORE_0=[1-9]\d*$/m.test(dump),
      'the second visit does not find the win:\n' + dump);
    console.log('second visit:\n' + dump);
  });
};

// A click on a design point lands on it, whatever the tab's shape: the main menu's play button
// (centre 240, 110 in design points, y up) opens the boxes; a click just below it does nothing.
const PLAY_BUTTON = { x: 240, y: 110 };
cases.click = async (base) => {
  await withBrowser(['--autoplay-policy=no-user-gesture-required'], async (client) => {
    for (const [width, height] of [[1200, 700], [500, 900]]) {
      await openPage(client, base + '/ovindo.html?data=memfs&trace=1', width, height);
      // The menu is built (its loading bar done) when its music starts.
      await waitFor(client, "/ music menuBg\\.mp3$/m.test(document.getElementById('trace').textContent)", 'the menu');
      // Where the test expects the picture: the largest 3:2 rectangle, centred.
      const scale = Math.min(width / 480, height / 320);
      const left = (width - 480 * scale) / 2, top = (height - 320 * scale) / 2;
      const toPage = (p) => ({ x: left + p.x * scale, y: top + (320 - p.y) * scale });
      const click = async (p) => {
        const at = toPage(p);
        for (const type of ['mousePressed', 'mouseReleased']) {
          await client.Input.dispatchMouseEvent({ type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
        }
      };
      const boxes = "/ scene AllStageScene$/m.test(document.getElementById('trace').textContent)";
      await click({ x: PLAY_BUTTON.x, y: PLAY_BUTTON.y - 40 });
      await sleep(500);
      check(!await evaluate(client, boxes), 'a click below the play button opened the boxes at ' + width + 'x' + height);
      await click(PLAY_BUTTON);
      await waitFor(client, boxes, 'the boxes after a click on play at ' + width + 'x' + height, 5000,
        "document.getElementById('trace').textContent");
      console.log(width + 'x' + height + ': the click landed on the play button');
    }
  });
};

// A finger is a touch: a tap on the play button of a phone-sized tab opens the boxes.
cases.touch = async (base) => {
  await withBrowser(['--autoplay-policy=no-user-gesture-required'], async (client) => {
    const [width, height] = [740, 360];
    await client.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 1 });
    await openPage(client, base + '/ovindo.html?data=memfs&trace=1', width, height);
    await waitFor(client, "/ scene MenuScene$/m.test(document.getElementById('trace').textContent)", 'the menu');
    await waitFor(client, "/ music menuBg\\.mp3$/m.test(document.getElementById('trace').textContent)", 'the menu');
    const scale = Math.min(width / 480, height / 320);
    const at = { x: (width - 480 * scale) / 2 + PLAY_BUTTON.x * scale, y: (height - 320 * scale) / 2 + (320 - PLAY_BUTTON.y) * scale };
    await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [at] });
    await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    await waitFor(client, "/ scene AllStageScene$/m.test(document.getElementById('trace').textContent)",
      'the boxes after a tap on play', 5000, "document.getElementById('trace').textContent");
  });
};

// The browser holds the game's sound until the first click; after it the audio context runs.
cases.audio = async (base) => {
  await withBrowser([], async (client) => {
    await openPage(client, base + '/ovindo.html?data=memfs&trace=1', 960, 640);
    await waitFor(client, "/ scene MenuScene$/m.test(document.getElementById('trace').textContent)", 'the menu');
    const state = "(window.Module && Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'";
    const before = await evaluate(client, state);
    check(before !== 'none', 'the page made no audio context');
    console.log('audio context before a click: ' + before);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await client.Input.dispatchMouseEvent({ type, x: 100, y: 100, button: 'left', clickCount: 1 });
    }
    await waitFor(client, state + " === 'running'", 'the audio context to run after a click', 5000);
  });
};

// Keys reach the game as on the desktop, except that nothing ends the page: Escape (Back) on the
// main menu does nothing there, and Return presses the focused play button.
cases.keys = async (base) => {
  await withBrowser(['--autoplay-policy=no-user-gesture-required'], async (client) => {
    await openPage(client, base + '/ovindo.html?data=memfs&trace=1', 960, 640);
    await waitFor(client, "/ music menuBg\\.mp3$/m.test(document.getElementById('trace').textContent)", 'the menu');
    const press = async (key, code, keyCode) => {
      for (const type of ['keyDown', 'keyUp']) {
        await client.Input.dispatchKeyEvent({ type, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
      }
    };
    await press('Escape', 'Escape', 27);
    await sleep(500);
    const trace = () => evaluate(client, "document.getElementById('trace').textContent");
    check(!/ end$/m.test(await trace()) && await evaluate(client, 'document.body.dataset.ended === undefined'),
      'Escape on the main menu ended the page:\n' + await trace());
    await press('Enter', 'Enter', 13);
    await waitFor(client, "/ scene AllStageScene$/m.test(document.getElementById('trace').textContent)",
      'the boxes after Return', 5000, "document.getElementById('trace').textContent");
  });
};

// A browser that refuses IndexedDB: the game goes on in memory and says so once.
cases.nostorage = async (base) => {
  await withBrowser(['--autoplay-policy=no-user-gesture-required'], async (client) => {
    await client.Page.addScriptToEvaluateOnNewDocument({
      source: "Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });" });
    await openPage(client, base + '/ovindo.html?trace=1&dump=1&play=0,1&script=/solutions/0-01.script', 960, 640);
    await waitFor(client, "document.body.dataset.ended !== undefined", 'the run to end');
    const notices = await evaluate(client, "document.getElementById('notice').textContent");
    const trace = await evaluate(client, "document.getElementById('trace').textContent");
    check(notices.split('\n').filter((l) => /progress cannot be kept/.test(l)).length === 1,
      'not said once that progress is not kept: ' + JSON.stringify(notices));
    check(WON.test(trace), 'the game did not go on to its win:\n' + trace.slice(-1500));
  });
};

// Parameters out of range or unreadable: a line on the page, and the game's first screen.
cases.badinput = async (base) => {
  const run = await pageRun(base + '/ovindo.html?data=memfs&trace=1&play=9,99&seed=x&script=/t/missing.script',
    { until: "/ scene MenuScene$/m.test(document.getElementById('trace').textContent)" });
  const notices = run.notice, trace = run.trace;
  check(/play=9,99/.test(notices), 'no notice about play=9,99: ' + notices);
  check(/seed=x/.test(notices), 'no notice about seed=x: ' + notices);
  check(/missing\.script.*cannot be fetched/.test(notices), 'no notice about the missing script: ' + notices);
  check(/ scene MenuScene$/m.test(trace) && !/ scene CoverScene$/m.test(trace), 'not the first screen:\n' + trace);
};

// A browser without WebGL gets a message, not a blank page.
cases.nowebgl = async (base) => {
  const run = await pageRun(base + '/ovindo.html', { flags: ['--disable-3d-apis', '--disable-webgl'],
    until: "document.getElementById('unsupported') !== null" });
  check(/needs WebGL/.test(run.unsupported), 'no message about WebGL: ' + run.unsupported);
};

async function main() {
  const name = process.argv[2];
  check(cases[name], 'usage: webtest.js ' + Object.keys(cases).join('|'));
  if (!haveProgram(chromium)) skip('Chromium (' + chromium + ') is not installed; scripts/setup installs it');
  if (!webDir || !fs.existsSync(path.join(webDir, 'ovindo.html')))
    skip('the page is not built (' + path.join(webDir, 'ovindo.html') + '); scripts/web builds it');
  if ((name === 'menu' || name.startsWith('solutions')) && !fs.existsSync(nativeHost)) skip('no native host at ' + nativeHost);
  {
    try {
      require.resolve('chrome-remote-interface');
    } catch (e) {
      skip("npm's chrome-remote-interface is not installed in tests/web (scripts/setup runs npm ci there)");
    }
  }
  const base = await serve();
  await cases[name](base);
  console.log(name + ': passed');
}

main().catch((error) => fail(error.stack || String(error)));
