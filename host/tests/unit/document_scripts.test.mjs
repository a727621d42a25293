// Behaviour of the scripts the host injects into its documents (the window chrome and the host
// bridge), run in jsdom exactly as the host assembles them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { describe, test } from 'node:test';

const scriptsDir = process.env.SORN_SCRIPTS_DIR;
const webDir = process.env.SORN_WEB_DIR;
assert.ok(scriptsDir && webDir, 'SORN_SCRIPTS_DIR and SORN_WEB_DIR must be set');
// Without jsdom the file fails as a whole, never passes with nothing run.
const { JSDOM } = (() => {
  try {
    return createRequire(join(webDir, 'package.json'))('jsdom');
  } catch (error) {
    throw new Error(
      `jsdom cannot be loaded from ${webDir}: install the document's packages (make deps)`,
      { cause: error },
    );
  }
})();

const chromeScript = readFileSync(join(scriptsDir, 'chrome.js'), 'utf8');
const oddNameScript = readFileSync(join(scriptsDir, 'chrome-odd-name.js'), 'utf8');
const bridgeScript = readFileSync(join(scriptsDir, 'bridge.js'), 'utf8');

const UNAVAILABLE = 'Window control unavailable. Use the desktop window menu.';
const settle = () => new Promise((resolve) => setImmediate(resolve));
// Values made in the document's realm compared by their JSON form.
const plain = (value) => JSON.parse(JSON.stringify(value));

/**
 * A document at `url` with a fake host bridge whose answers come from `answer(action)`, and fake
 * timers. `bridge: false` leaves the bridge out.
 */
async function desktopPage({
  url = 'sorn://localhost/index.html',
  bridge = true,
  loading = false,
} = {}) {
  const dom = new JSDOM(
    '<!DOCTYPE html><html><head></head><body><div id="app"></div></body></html>',
    {
      url,
      runScripts: 'outside-only',
    },
  );
  const { window } = dom;
  const page = {
    window,
    document: window.document,
    calls: [],
    events: [],
    timers: [],
    answer: () => Promise.resolve({ maximized: false }),
    inject: (script = chromeScript) => window.eval(script),
    actions: () => page.calls.map((call) => call.args.action),
    titlebar: () => window.document.querySelector('.vandu-titlebar'),
    button: (label) =>
      window.document.querySelector(`.vandu-titlebar button[aria-label="${label}"]`),
  };
  if (bridge) {
    window.__VANDU_HOST__ = {
      invoke: (command, args) => {
        page.calls.push({ command, args });
        return page.answer(args.action);
      },
    };
  }
  window.setTimeout = (callback, delay) => {
    const timer = { callback, delay, cleared: false };
    page.timers.push(timer);
    return timer;
  };
  window.clearTimeout = (timer) => {
    if (timer) timer.cleared = true;
  };
  for (const name of ['vandu-titlebar-ready', 'vandu-close-request']) {
    window.addEventListener(name, () => page.events.push(name));
  }
  // jsdom finishes parsing on a later task; the chrome is normally injected before that.
  if (!loading && window.document.readyState === 'loading') {
    await new Promise((resolve) =>
      window.document.addEventListener('DOMContentLoaded', resolve, { once: true }),
    );
  }
  if (loading)
    Object.defineProperty(window.document, 'readyState', { value: 'loading', configurable: true });
  return page;
}

/** The drawing of a button's icon. */
const iconOf = (button) => button.querySelector('svg path').getAttribute('d');

function press(window, target, { button = 0, detail = 1 } = {}) {
  const event = new window.MouseEvent('mousedown', {
    button,
    detail,
    bubbles: true,
    cancelable: true,
  });
  target.dispatchEvent(event);
  return event;
}

describe('chrome script', () => {
  test('mounts only in documents of the application origin', async () => {
    for (const url of [
      'sorn://localhost/index.html',
      'http://sorn.localhost/',
      'https://sorn.localhost/x',
    ]) {
      const page = await desktopPage({ url });
      assert.ok(page.inject(), url);
      assert.ok(page.titlebar(), url);
    }
    for (const url of [
      'http://localhost:5173/',
      'https://example.com/',
      'asset://localhost/index.html',
      'sorn://localhost.evil.example/',
      'http://sorn.localhost.evil.example/',
      'about:blank',
    ]) {
      const page = await desktopPage({ url });
      assert.equal(page.inject(), undefined, url);
      assert.equal(page.titlebar(), null, url);
      assert.equal(page.window.__VANDU_TITLEBAR__, undefined, url);
      assert.equal(page.document.documentElement.hasAttribute('data-vandu-desktop'), false, url);
      assert.deepEqual(page.calls, [], url);
    }
  });

  test('builds the title bar in its order with labels and icons', async () => {
    const page = await desktopPage();
    page.inject();
    const { document } = page;
    const bar = page.titlebar();
    assert.equal(document.body.firstElementChild, bar);
    assert.equal(bar.tagName, 'HEADER');
    assert.ok(bar.hasAttribute('data-vandu-titlebar'));
    assert.equal(bar.getAttribute('aria-label'), 'Sorn Voice window');
    assert.deepEqual(
      [...bar.children].map((child) => `${child.tagName.toLowerCase()}.${child.className}`),
      [
        'nav.vandu-titlebar-navigation',
        'div.vandu-titlebar-drag',
        'div.vandu-window-controls',
        'span.vandu-window-status',
        ...[
          'north',
          'south',
          'east',
          'west',
          'north-east',
          'north-west',
          'south-east',
          'south-west',
        ].map((edge) => `div.vandu-window-resize vandu-window-resize-${edge}`),
      ],
    );
    const [nav, drag, controls, status, ...handles] = bar.children;
    assert.equal(nav.getAttribute('aria-label'), 'Window navigation');
    assert.equal(drag.textContent, 'Sorn Voice');
    assert.ok(drag.hasAttribute('data-vandu-drag'));
    assert.equal(status.getAttribute('role'), 'status');
    assert.equal(status.textContent, '');
    for (const handle of handles) assert.equal(handle.getAttribute('aria-hidden'), 'true');

    const buttons = [...bar.querySelectorAll('button')];
    assert.deepEqual(
      buttons.map((button) => button.getAttribute('aria-label')),
      ['Back', 'Forward', 'Minimize window', 'Maximize window', 'Close window'],
    );
    assert.deepEqual([...nav.children], buttons.slice(0, 2));
    assert.deepEqual([...controls.children], buttons.slice(2));
    for (const button of buttons) {
      const label = button.getAttribute('aria-label');
      assert.equal(button.type, 'button', label);
      assert.ok(button.classList.contains('vandu-window-button'), label);
      assert.equal(button.title, label);
      const svg = button.querySelector('svg');
      assert.equal(svg.getAttribute('viewBox'), '0 0 24 24');
      assert.equal(svg.getAttribute('aria-hidden'), 'true');
      const paths = svg.querySelectorAll('path');
      assert.equal(paths.length, 1, label);
      assert.match(paths[0].getAttribute('d'), /^M[\d.\s,a-zA-Z-]+$/, label);
    }
    // Each button has an icon of its own.
    const icons = buttons.map((button) => iconOf(button));
    assert.equal(new Set(icons).size, icons.length);
    assert.equal(page.button('Back').disabled, true);
    assert.equal(page.button('Forward').disabled, true);
    assert.ok(page.button('Close window').classList.contains('vandu-window-close'));
    assert.equal(document.documentElement.getAttribute('data-vandu-desktop'), '');
    assert.equal(document.documentElement.getAttribute('data-vandu-maximized'), 'false');
  });

  test('inserts the product name as text, whatever it holds', async () => {
    const page = await desktopPage();
    page.inject(oddNameScript);
    const name = 'Sorn "Voice" \\ </script> \u2028 \u010d';
    assert.equal(page.titlebar().getAttribute('aria-label'), `${name} window`);
    assert.equal(page.document.querySelector('.vandu-titlebar-drag').textContent, name);
  });

  test('publishes the controller, announces it, and asks for the state once', async () => {
    const restored = await desktopPage();
    restored.inject();
    const maximizeIcon = iconOf(restored.button('Maximize window'));
    const page = await desktopPage();
    page.answer = () => Promise.resolve({ maximized: true });
    const controller = page.inject();
    assert.equal(page.window.__VANDU_TITLEBAR__, controller);
    assert.deepEqual(page.events, ['vandu-titlebar-ready']);
    assert.deepEqual(page.calls, [], 'the host is asked on the next microtask');
    await settle();
    assert.deepEqual(plain(page.calls), [{ command: 'vandu_window', args: { action: 'state' } }]);
    const maximize = page.document.querySelector('.vandu-window-controls button:nth-child(2)');
    assert.equal(page.document.documentElement.getAttribute('data-vandu-maximized'), 'true');
    assert.equal(maximize.getAttribute('aria-label'), 'Restore window');
    assert.equal(maximize.title, 'Restore window');
    assert.notEqual(iconOf(maximize), maximizeIcon, 'a maximised window offers the restore icon');
  });

  test('a second injection returns the existing controller', async () => {
    const page = await desktopPage();
    const first = page.inject();
    const second = page.inject();
    assert.equal(second, first);
    assert.equal(page.document.querySelectorAll('[data-vandu-titlebar]').length, 1);
    assert.deepEqual(page.events, ['vandu-titlebar-ready']);
    await settle();
    assert.deepEqual(page.actions(), ['state']);
  });

  test('waits for the document to be parsed', async () => {
    const page = await desktopPage({ loading: true });
    assert.equal(page.inject(), undefined);
    assert.equal(page.titlebar(), null);
    page.document.dispatchEvent(new page.window.Event('DOMContentLoaded'));
    assert.ok(page.titlebar());
    page.document.dispatchEvent(new page.window.Event('DOMContentLoaded'));
    assert.equal(page.document.querySelectorAll('[data-vandu-titlebar]').length, 1);
    await settle();
    assert.deepEqual(page.actions(), ['state']);
  });

  test('window buttons call their actions; close goes through the document', async () => {
    const page = await desktopPage();
    page.inject();
    await settle();
    page.calls.length = 0;
    page.button('Minimize window').click();
    page.button('Maximize window').click();
    await settle();
    assert.deepEqual(page.actions(), ['minimize', 'toggle-maximize']);
    page.calls.length = 0;
    page.button('Close window').click();
    await settle();
    assert.deepEqual(page.calls, [], 'close never reaches the host from the chrome');
    assert.deepEqual(page.events, ['vandu-titlebar-ready', 'vandu-close-request']);
  });

  test('the maximise button follows each answer', async () => {
    const page = await desktopPage();
    let maximized = false;
    page.answer = (action) => {
      if (action === 'toggle-maximize') maximized = !maximized;
      return Promise.resolve({ maximized });
    };
    page.inject();
    await settle();
    const drag = page.document.querySelector('.vandu-titlebar-drag');
    const root = page.document.documentElement;
    const maximize = page.document.querySelector('.vandu-window-controls button:nth-child(2)');
    const maximizeIcon = iconOf(maximize);

    assert.equal(press(page.window, drag, { detail: 2 }).defaultPrevented, true);
    await settle();
    assert.equal(root.getAttribute('data-vandu-maximized'), 'true');
    assert.equal(maximize.getAttribute('aria-label'), 'Restore window');
    assert.notEqual(iconOf(maximize), maximizeIcon);

    press(page.window, drag, { detail: 2 });
    await settle();
    assert.equal(root.getAttribute('data-vandu-maximized'), 'false');
    assert.equal(maximize.getAttribute('aria-label'), 'Maximize window');
    assert.equal(iconOf(maximize), maximizeIcon);
  });

  test('the drag area drags on a primary press and ignores other presses', async () => {
    const page = await desktopPage();
    page.inject();
    await settle();
    page.calls.length = 0;
    const drag = page.document.querySelector('.vandu-titlebar-drag');

    assert.equal(press(page.window, drag).defaultPrevented, true);
    assert.equal(press(page.window, drag, { detail: 3 }).defaultPrevented, true);
    const secondary = press(page.window, drag, { button: 2 });
    const middle = press(page.window, drag, { button: 1 });
    assert.equal(secondary.defaultPrevented, false);
    assert.equal(middle.defaultPrevented, false);

    // Controls placed inside a drag zone keep their own behaviour.
    const tabs = page.document.createElement('span');
    tabs.setAttribute('role', 'tablist');
    const link = page.document.createElement('a');
    const input = page.document.createElement('input');
    drag.append(tabs, link, input);
    for (const target of [tabs, link, input]) {
      assert.equal(press(page.window, target).defaultPrevented, false, target.tagName);
    }
    await settle();
    assert.deepEqual(page.actions(), ['drag', 'drag']);
  });

  test('resize handles start a resize unless maximised', async () => {
    const page = await desktopPage();
    let maximized = false;
    page.answer = () => Promise.resolve({ maximized });
    page.inject();
    await settle();
    page.calls.length = 0;
    const handle = (edge) => page.document.querySelector(`.vandu-window-resize-${edge}`);

    assert.equal(press(page.window, handle('north-east')).defaultPrevented, true);
    assert.equal(press(page.window, handle('west'), { button: 2 }).defaultPrevented, false);
    await settle();
    assert.deepEqual(page.actions(), ['resize-north-east']);

    maximized = true;
    page.button('Maximize window').click();
    await settle();
    page.calls.length = 0;
    assert.equal(press(page.window, handle('south')).defaultPrevented, false);
    await settle();
    assert.deepEqual(page.calls, []);
  });

  test('failures show the status line until the next good answer', async () => {
    const page = await desktopPage();
    page.answer = () => Promise.reject('Only the local main window can control its frame');
    page.inject();
    await settle();
    const status = page.document.querySelector('.vandu-window-status');
    assert.equal(status.textContent, UNAVAILABLE);

    // An answer without a boolean `maximized` is ignored: nothing changes.
    page.answer = () => Promise.resolve({ maximized: 'yes' });
    page.button('Minimize window').click();
    await settle();
    assert.equal(status.textContent, UNAVAILABLE);
    assert.equal(page.document.documentElement.getAttribute('data-vandu-maximized'), 'false');

    page.answer = () => Promise.resolve({ maximized: false });
    page.button('Minimize window').click();
    await settle();
    assert.equal(status.textContent, '');

    page.answer = () => {
      throw new Error('synchronous failure');
    };
    page.button('Minimize window').click();
    await settle();
    assert.equal(status.textContent, UNAVAILABLE);
  });

  test('without a host bridge the buttons report the failure', async () => {
    const page = await desktopPage({ bridge: false });
    page.inject();
    await settle();
    assert.equal(page.document.querySelector('.vandu-window-status').textContent, UNAVAILABLE);
  });

  test('asks for the state 80 ms after the last resize', async () => {
    const page = await desktopPage();
    page.inject();
    await settle();
    page.calls.length = 0;
    for (let i = 0; i < 3; i += 1) page.window.dispatchEvent(new page.window.Event('resize'));
    const live = page.timers.filter((timer) => !timer.cleared);
    assert.equal(page.timers.length, 3);
    assert.equal(live.length, 1);
    assert.equal(live[0].delay, 80);
    live[0].callback();
    await settle();
    assert.deepEqual(page.actions(), ['state']);
  });

  test('setNavigation enables the buttons by their flags and wires them', async () => {
    const page = await desktopPage();
    const controller = page.inject();
    const visited = [];
    controller.setNavigation({
      canBack: true,
      canForward: false,
      back: () => visited.push('back'),
      forward: () => visited.push('forward'),
    });
    assert.equal(page.button('Back').disabled, false);
    assert.equal(page.button('Forward').disabled, true);
    page.button('Back').click();
    assert.deepEqual(visited, ['back']);

    controller.setNavigation({
      canBack: 'yes',
      canForward: true,
      back: null,
      forward: () => visited.push('fwd'),
    });
    assert.equal(page.button('Back').disabled, true);
    page.button('Forward').click();
    assert.deepEqual(visited, ['back', 'fwd']);
  });

  test('dispose removes the chrome and stops following resizes', async () => {
    const page = await desktopPage();
    const controller = page.inject();
    await settle();
    controller.dispose();
    assert.equal(page.titlebar(), null);
    assert.equal(page.document.documentElement.hasAttribute('data-vandu-desktop'), false);
    assert.equal('__VANDU_TITLEBAR__' in page.window, false);
    const before = page.timers.length;
    page.window.dispatchEvent(new page.window.Event('resize'));
    assert.equal(page.timers.length, before);
    // A later injection mounts afresh.
    assert.notEqual(page.inject(), controller);
    assert.ok(page.titlebar());
  });
});

describe('host bridge (WebKit)', () => {
  function bridgePage({ url = 'sorn://localhost/index.html', handler = true } = {}) {
    const { window } = new JSDOM('<!DOCTYPE html><body></body>', {
      url,
      runScripts: 'outside-only',
    });
    const posted = [];
    let reply = () => Promise.resolve({ maximized: false });
    if (handler) {
      window.webkit = {
        messageHandlers: {
          vandu: {
            postMessage(message) {
              posted.push(message);
              return reply(message);
            },
          },
        },
      };
    }
    window.eval(bridgeScript);
    return { window, posted, setReply: (next) => (reply = next) };
  }

  test('posts the command and its arguments and resolves with the answer', async () => {
    const page = bridgePage();
    const answer = await page.window.__VANDU_HOST__.invoke('vandu_window', { action: 'state' });
    assert.deepEqual(plain(answer), { maximized: false });
    assert.deepEqual(plain(page.posted), [{ command: 'vandu_window', args: { action: 'state' } }]);
  });

  test('rejects with the host error text', async () => {
    const page = bridgePage();
    page.setReply(() =>
      Promise.reject(new Error('Only the local main window can control its frame')),
    );
    await assert.rejects(
      page.window.__VANDU_HOST__.invoke('vandu_window', { action: 'x' }),
      (error) => {
        assert.equal(error, 'Only the local main window can control its frame');
        return true;
      },
    );
    page.setReply(() => {
      throw new Error('DataCloneError');
    });
    await assert.rejects(
      page.window.__VANDU_HOST__.invoke('vandu_window', {}),
      (error) => error === 'DataCloneError',
    );
  });

  test('is fixed once published and absent elsewhere', () => {
    const page = bridgePage();
    const bridge = page.window.__VANDU_HOST__;
    assert.throws(() => {
      page.window.__VANDU_HOST__ = { invoke: () => 'replaced' };
    }, TypeError);
    assert.equal(page.window.__VANDU_HOST__, bridge);
    page.window.eval(bridgeScript);
    assert.equal(page.window.__VANDU_HOST__, bridge);

    assert.equal(bridgePage({ url: 'https://example.com/' }).window.__VANDU_HOST__, undefined);
    assert.equal(bridgePage({ url: 'http://localhost:5173/' }).window.__VANDU_HOST__, undefined);
    assert.equal(bridgePage({ handler: false }).window.__VANDU_HOST__, undefined);
  });
});
