// Test build only: run at the start of every document of the probe host, after the bridge and the
// chrome. Publishes window.__PROBE__ with report(name, data), which posts straight to the host's
// channel (so that it also works in documents the bridge leaves alone, such as blob: pages), and
// reports what each top-level document shows: where it is, whether the app mounted into #app, the
// chrome, close requests and content-policy violations.
(config) => {
  const channel = window.webkit?.messageHandlers?.vandu;
  if (!channel) return;
  const report = (name, data = null) => {
    try {
      return Promise.resolve(
        channel.postMessage({ command: 'probe_report', args: { name, data } }),
      ).catch(() => undefined);
    } catch {
      return Promise.resolve(undefined);
    }
  };
  if (window.top !== window) {
    report('frame-document', { href: window.location.href });
    return;
  }
  Object.defineProperty(window, '__PROBE__', { value: Object.freeze({ report, config }) });

  const describe = () => {
    const app = document.getElementById('app');
    return {
      href: window.location.href,
      title: document.title,
      appChildren: app ? app.childElementCount : null,
      appRoot: app?.firstElementChild?.className ?? null,
      desktop: document.documentElement.hasAttribute('data-vandu-desktop'),
      titlebars: document.querySelectorAll('[data-vandu-titlebar]').length,
      bridge: typeof window.__VANDU_HOST__?.invoke === 'function',
    };
  };

  document.addEventListener('securitypolicyviolation', (event) => {
    report('csp-violation', { directive: event.violatedDirective, blocked: event.blockedURI });
  });
  window.addEventListener('vandu-titlebar-ready', () => report('titlebar-ready', describe()));
  window.addEventListener('vandu-close-request', () => report('close-request'));

  const whenParsed = () => {
    report('document', describe());
    const app = document.getElementById('app');
    if (!app) return;
    const mounted = () => {
      if (app.childElementCount === 0) return false;
      report('app-mounted', describe());
      // A test may open the app at a route of its own, as a link into the app would, and then
      // hears of every route the app goes to.
      if (typeof config.hash === 'string') {
        // The router moves with the history API, which fires no event: the route is looked at.
        let seen = window.location.hash;
        setInterval(() => {
          if (window.location.hash === seen) return;
          seen = window.location.hash;
          report('route', { hash: seen });
        }, 100);
        window.location.hash = config.hash;
      }
      return true;
    };
    if (mounted()) return;
    const observer = new MutationObserver(() => {
      if (mounted()) observer.disconnect();
    });
    observer.observe(app, { childList: true });
  };
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', whenParsed, { once: true });
  } else {
    whenParsed();
  }
}
