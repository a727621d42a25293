// Runs a script in a probe page inside WebKitGTK, the engine the product ships on, through the host's test-only
// runner (build/sorn-webkit-probe-runner, built by `make build`) under a virtual display of its own. Each run
// opens a fresh window over an empty profile. Node only.
import { execFile } from 'node:child_process';
import { access, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const RUNNER = fileURLToPath(new URL('../../build/sorn-webkit-probe-runner', import.meta.url));

// No session bus: unset, GLib would start one through the display and leave it behind, and a bus would start
// the accessibility registry, which writes to the runner's standard output, where only the JSON may go.
const NO_SESSION_BUS = {
  DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent/sorn-bench-bus',
  NO_AT_BRIDGE: '1',
};

/** Runs `body` (the body of an async function) in the page; answers what it returns. */
export type EngineRun = (body: string) => Promise<unknown>;

/** Runs scripts in WebKitGTK on the page at `url`, or says why it cannot here. */
export async function webkitEngine(
  url: string,
  timeoutSeconds = 900,
): Promise<{ run: EngineRun } | { missing: string }> {
  try {
    await access(RUNNER);
  } catch {
    return { missing: `no ${RUNNER} (make build builds it)` };
  }
  return { run: (body) => runInWebKit(url, body, timeoutSeconds) };
}

async function runInWebKit(url: string, body: string, timeoutSeconds: number): Promise<unknown> {
  const dir = await mkdtemp(join(tmpdir(), 'sorn-webkit-script-'));
  try {
    const script = join(dir, 'script.js');
    await writeFile(script, body);
    const args = ['--url', url, '--script', script, '--timeout-seconds', String(timeoutSeconds)];
    const stdout = await new Promise<string>((done, fail) =>
      execFile(
        'xvfb-run',
        ['-a', '-s', '-screen 0 1280x1024x24', RUNNER, ...args],
        { maxBuffer: 64 * 1024 * 1024, env: { ...process.env, ...NO_SESSION_BUS } },
        (error, out, err) =>
          error
            ? fail(new Error(`WebKitGTK run failed: ${err.trim() || error.message}`))
            : done(out),
      ),
    );
    return JSON.parse(stdout) as unknown;
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}
