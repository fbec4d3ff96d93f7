#!/usr/bin/env node
// The page's figures, each beside the native one measured in the same run:
//   node bench/web/pagebench.js [RUNS]
// - download: ovindo.html + .js + .wasm + .data gzipped (-9), against the native program
//   (stripped) and its packaged resources gzipped file by file;
// - navigation to the first drawn frame in headless Chromium (cache off, served from 127.0.0.1),
//   against the native window host's start to its first frame under Xvfb (the process's wall time
//   for one frame: an upper bound);
// - the work of a frame while level 14's rain falls (its committed solution, a timer loop at 60
//   frames a second, real time), 50th and 95th percentile, against the native director frame of
//   the same level in the crow's flight (bench/play BM_CoverSceneFrame/0/14, mean; that headless
//   director does not draw) plus the native renderer's frame (bench/render BM_OurRenderer).
// Needs build-web/ (scripts/web), build/ (the native build with its benchmarks) and Chromium.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(__dirname, '../..');
const webDir = path.join(root, 'build-web');
const nativeDir = path.join(root, 'build');
const nativeHost = path.join(nativeDir, 'desktop/ovindo');
const runs = Number(process.argv[2] || 3);
const CDP = require(path.join(root, 'tests/web/node_modules/chrome-remote-interface'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovindo-pagebench-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

const MiB = 1024 * 1024;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const gz = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const percentile = (values, p) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
};
const median = (values) => percentile(values, 0.5);

function serve() {
  const roots = { '/solutions/': path.join(root, 'physics/levels/solutions'), '/': webDir };
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const prefix = Object.keys(roots).find((p) => address.startsWith(p));
    fs.readFile(path.join(roots[prefix], path.normalize(address.slice(prefix.length))), (error, body) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(address)] || 'application/octet-stream' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.unref();
    resolve('http://127.0.0.1:' + server.address().port);
  }));
}

async function withPage(work) {
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const browser = childProcess.spawn('chromium', ['--headless', '--no-sandbox', '--no-first-run',
    '--enable-unsafe-swiftshader', '--mute-audio', '--autoplay-policy=no-user-gesture-required',
    '--remote-debugging-port=0', '--user-data-dir=' + profile, 'about:blank'], { stdio: 'ignore' });
  try {
    const portFile = path.join(profile, 'DevToolsActivePort');
    while (!fs.existsSync(portFile)) await sleep(50);
    await sleep(100);
    const client = await CDP({ port: Number(fs.readFileSync(portFile, 'utf8').split('\n')[0]) });
    try {
      await client.Page.enable();
      await client.Network.enable();
      await client.Network.setCacheDisabled({ cacheDisabled: true });
      await client.Emulation.setDeviceMetricsOverride({ width: 960, height: 640, deviceScaleFactor: 1, mobile: false });
      const value = async (expression) =>
        (await client.Runtime.evaluate({ expression, returnByValue: true })).result.value;
      return await work(client, value);
    } finally {
      await client.close();
    }
  } finally {
    browser.kill();
  }
}

async function waitFor(value, expression) {
  for (let i = 0; i < 1200; ++i) {
    if (await value(expression)) return;
    await sleep(100);
  }
  throw new Error('timed out waiting for ' + expression);
}

function nativeFirstFrameMs() {
  const data = fs.mkdtempSync(path.join(scratch, 'data-'));
  const wrapper = childProcess.spawnSync('sh', ['-c', 'command -v xvfb-run']).status === 0
    ? ['xvfb-run', '-a'] : [];
  const args = wrapper.concat([nativeHost, '--data-dir', data, '--frames', '1'])
    .concat(wrapper.length ? [] : ['--headless']);
  const started = process.hrtime.bigint();
  childProcess.spawnSync(args[0], args.slice(1), { stdio: 'ignore' });
  return { ms: Number(process.hrtime.bigint() - started) / 1e6, how: wrapper.length ? 'window under Xvfb' : 'headless' };
}

function nativeBenchmark(executable, filter) {
  // The figures go to a file of their own: the game logs to standard output.
  const json = path.join(scratch, 'native-bench.json');
  const out = childProcess.spawnSync(path.join(nativeDir, executable), ['--benchmark_filter=' + filter,
    '--benchmark_out_format=json', '--benchmark_out=' + json], { encoding: 'utf8' });
  if (out.status !== 0) return null;
  const result = JSON.parse(fs.readFileSync(json, 'utf8')).benchmarks[0];
  const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[result.time_unit];
  return result.real_time * toMs;
}

async function main() {
  // Download size.
  const pageFiles = ['ovindo.html', 'ovindo.js', 'ovindo.wasm', 'ovindo.data'];
  const pageBytes = pageFiles.map((f) => gz(path.join(webDir, f)));
  const pageTotal = pageBytes.reduce((a, b) => a + b, 0);
  const stripped = path.join(scratch, 'ovindo');
  childProcess.spawnSync('strip', ['-o', stripped, nativeHost]);
  const resources = path.join(root, 'resources/iPhoneHD');
  const nativeResources = fs.readdirSync(resources).reduce((sum, f) => sum + gz(path.join(resources, f)), 0);
  const nativeProgram = gz(stripped);
  console.log('download, gzipped: page ' + (pageTotal / MiB).toFixed(2) + ' MiB ('
    + pageFiles.map((f, i) => f.replace('ovindo.', '') + ' ' + (pageBytes[i] / MiB).toFixed(2)).join(', ')
    + '); native ' + ((nativeProgram + nativeResources) / MiB).toFixed(2) + ' MiB (program '
    + (nativeProgram / MiB).toFixed(2) + ', resources ' + (nativeResources / MiB).toFixed(2) + ')');

  const base = await serve();

  // Navigation to the first frame.
  const firstFrames = [];
  for (let i = 0; i < runs; ++i) {
    firstFrames.push(await withPage(async (client, value) => {
      await client.Page.navigate({ url: base + '/ovindo.html?data=memfs' });
      await waitFor(value, "window.Module && Module.ovindoPage && Module.ovindoPage.firstFrameAt !== undefined");
      return value('Module.ovindoPage.firstFrameAt');
    }));
  }
  const nativeStarts = [];
  let how = '';
  for (let i = 0; i < runs; ++i) {
    const n = nativeFirstFrameMs();
    nativeStarts.push(n.ms);
    how = n.how;
  }
  console.log('navigation to first frame: page ' + median(firstFrames).toFixed(0) + ' ms (median of ' + runs
    + ': ' + firstFrames.map((v) => v.toFixed(0)).join(', ') + '); native ' + median(nativeStarts).toFixed(0)
    + ' ms (' + how + ', whole process for one frame)');

  // Frame work during level 14's rain.
  const rain = await withPage(async (client, value) => {
    await client.Page.navigate({ url: base + '/ovindo.html?data=memfs&trace=1&play=0,14&script=/solutions/0-14.script' });
    await waitFor(value, "document.body.dataset.ended !== undefined");
    const trace = await value("document.getElementById('trace').textContent");
    const frames = await value('Module.ovindoPage.frames');
    const times = trace.split('\n').filter((l) => / effect rain_\d\.mp3$/.test(l)).map((l) => parseFloat(l));
    const from = Math.min(...times), to = Math.max(...times);
    return frames.filter(([t]) => t >= from && t <= to).map(([, ms]) => ms);
  });
  const nativeFrame = nativeBenchmark('bench/play/play_bench', 'BM_CoverSceneFrame/0/14/');
  const nativeDraw = nativeBenchmark('bench/render/render_bench', 'BM_OurRenderer');
  console.log('frame work in level 14\'s rain: page p50 ' + percentile(rain, 0.5).toFixed(2) + ' ms, p95 '
    + percentile(rain, 0.95).toFixed(2) + ' ms, max ' + Math.max(...rain).toFixed(2) + ' ms over ' + rain.length
    + ' frames; native director frame ' + (nativeFrame === null ? 'n/a' : nativeFrame.toFixed(3) + ' ms')
    + ' + renderer frame ' + (nativeDraw === null ? 'n/a' : nativeDraw.toFixed(3) + ' ms') + ' (means)');
}

main().catch((error) => { console.error(error.stack || String(error)); process.exit(1); });
