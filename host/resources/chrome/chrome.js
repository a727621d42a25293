// Desktop window chrome: the title bar, window buttons and resize edges of the frameless main
// window. Run at the start of every document in every frame; it does nothing unless it runs in the
// top frame of the application origin. Layout and looks live in the document's chrome.css.
//
// Called with the product name, the asset scheme and the wire names shared with the host (the
// bridge contract: the bridge global, the frame command, the events); evaluates to the chrome controller when it
// mounts at once (a second injection into the same document gives the existing one).
(productName, assetScheme, wire) => {
  const win = window;
  const doc = document;

  let isTopFrame = false;
  try {
    isTopFrame = win.top === win;
  } catch {
    isTopFrame = false;
  }
  const { protocol, hostname } = win.location;
  const onAppOrigin =
    (protocol === `${assetScheme}:` && hostname === 'localhost') ||
    ((protocol === 'http:' || protocol === 'https:') && hostname === `${assetScheme}.localhost`);
  if (!isTopFrame || !onAppOrigin) return undefined;

  const SVG_NS = 'http://www.w3.org/2000/svg';
  const UNAVAILABLE = 'Window control unavailable. Use the desktop window menu.';
  const RESIZE_DELAY_MS = 80;
  const ICONS = {
    back: 'M14 6l-6 6 6 6M8 12h12',
    forward: 'M10 6l6 6-6 6M4 12h12',
    minimize: 'M5 12h14',
    maximize: 'M6 6h12v12H6z',
    restore: 'M8 8h10v10H8zM6 15H4V4h11v2',
    close: 'M6 6l12 12M18 6L6 18',
  };
  const EDGES = [
    'north',
    'south',
    'east',
    'west',
    'north-east',
    'north-west',
    'south-east',
    'south-west',
  ];

  // Closing goes through the document first, so that it can save; the document then asks the
  // host to close.
  const invoke = (action) => {
    if (action === 'close') {
      win.dispatchEvent(new Event(wire.closeRequestEvent));
      return Promise.resolve(undefined);
    }
    const bridge = win[wire.hostGlobal];
    if (!bridge || typeof bridge.invoke !== 'function') {
      return Promise.reject(new Error('The host bridge is missing.'));
    }
    return bridge.invoke(wire.frameCommand, { action });
  };

  const setIcon = (button, name) => {
    button.querySelector('path')?.setAttribute('d', ICONS[name]);
  };

  const setLabel = (element, label) => {
    element.setAttribute('aria-label', label);
    element.title = label;
  };

  const makeButton = (label, icon) => {
    const button = doc.createElement('button');
    button.type = 'button';
    button.className = 'vandu-window-button';
    setLabel(button, label);
    const svg = doc.createElementNS(SVG_NS, 'svg');
    svg.setAttribute('viewBox', '0 0 24 24');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    // Presentation attributes, so the icons stay line drawings even before the stylesheet loads.
    svg.setAttribute('fill', 'none');
    svg.setAttribute('stroke', 'currentColor');
    svg.setAttribute('stroke-width', '1.5');
    svg.setAttribute('stroke-linecap', 'round');
    svg.setAttribute('stroke-linejoin', 'round');
    const path = doc.createElementNS(SVG_NS, 'path');
    path.setAttribute('d', ICONS[icon]);
    svg.append(path);
    button.append(svg);
    return button;
  };

  const mount = () => {
    if (doc.querySelector('[data-vandu-titlebar]')) return win[wire.titlebarGlobal];
    const root = doc.documentElement;
    if (!doc.body || !root) return undefined;

    const titlebar = doc.createElement('header');
    titlebar.className = 'vandu-titlebar';
    titlebar.setAttribute('data-vandu-titlebar', '');
    titlebar.setAttribute('aria-label', `${productName} window`);

    const navigation = doc.createElement('nav');
    navigation.className = 'vandu-titlebar-navigation';
    navigation.setAttribute('aria-label', 'Window navigation');
    const backButton = makeButton('Back', 'back');
    const forwardButton = makeButton('Forward', 'forward');
    backButton.disabled = true;
    forwardButton.disabled = true;
    navigation.append(backButton, forwardButton);

    const dragArea = doc.createElement('div');
    dragArea.className = 'vandu-titlebar-drag';
    dragArea.setAttribute('data-vandu-drag', '');
    dragArea.textContent = productName;

    const controls = doc.createElement('div');
    controls.className = 'vandu-window-controls';
    const minimizeButton = makeButton('Minimize window', 'minimize');
    const maximizeButton = makeButton('Maximize window', 'maximize');
    const closeButton = makeButton('Close window', 'close');
    closeButton.classList.add('vandu-window-close');
    controls.append(minimizeButton, maximizeButton, closeButton);

    const status = doc.createElement('span');
    status.className = 'vandu-window-status';
    status.setAttribute('role', 'status');

    const handles = EDGES.map((edge) => {
      const handle = doc.createElement('div');
      handle.className = `vandu-window-resize vandu-window-resize-${edge}`;
      handle.setAttribute('aria-hidden', 'true');
      return handle;
    });

    titlebar.append(navigation, dragArea, controls, status, ...handles);

    let maximized = false;
    let resizeTimer;
    let goBack = null;
    let goForward = null;

    const reflect = (result) => {
      if (!result || typeof result !== 'object' || typeof result.maximized !== 'boolean') return;
      maximized = result.maximized;
      root.setAttribute('data-vandu-maximized', String(maximized));
      setLabel(maximizeButton, maximized ? 'Restore window' : 'Maximize window');
      setIcon(maximizeButton, maximized ? 'restore' : 'maximize');
      status.textContent = '';
    };

    const fail = () => {
      status.textContent = UNAVAILABLE;
    };

    // The host is asked on the next microtask, so a press handler finishes before the window
    // system takes the pointer.
    const call = (action) =>
      Promise.resolve()
        .then(() => invoke(action))
        .then(reflect, fail);

    backButton.addEventListener('click', () => goBack?.());
    forwardButton.addEventListener('click', () => goForward?.());
    minimizeButton.addEventListener('click', () => call('minimize'));
    maximizeButton.addEventListener('click', () => call('toggle-maximize'));
    closeButton.addEventListener('click', () => call('close'));

    dragArea.addEventListener('mousedown', (event) => {
      if (event.button !== 0) return;
      const target = event.target;
      if (target instanceof Element && target.closest('button, a, input, [role="tablist"]')) return;
      event.preventDefault();
      call(event.detail === 2 ? 'toggle-maximize' : 'drag');
    });

    handles.forEach((handle, index) => {
      handle.addEventListener('mousedown', (event) => {
        if (event.button !== 0 || maximized) return;
        event.preventDefault();
        call(`resize-${EDGES[index]}`);
      });
    });

    // The window system also maximises and restores (snapping, keyboard, its own menu): follow it
    // once a resize has settled.
    const onResize = () => {
      clearTimeout(resizeTimer);
      resizeTimer = setTimeout(() => {
        resizeTimer = undefined;
        call('state');
      }, RESIZE_DELAY_MS);
    };

    root.setAttribute('data-vandu-desktop', '');
    root.setAttribute('data-vandu-maximized', 'false');
    doc.body.insertBefore(titlebar, doc.body.firstChild);
    win.addEventListener('resize', onResize);

    const controller = Object.freeze({
      setNavigation({ canBack, canForward, back, forward } = {}) {
        goBack = typeof back === 'function' ? back : null;
        goForward = typeof forward === 'function' ? forward : null;
        backButton.disabled = canBack !== true;
        forwardButton.disabled = canForward !== true;
      },
      dispose() {
        clearTimeout(resizeTimer);
        resizeTimer = undefined;
        win.removeEventListener('resize', onResize);
        titlebar.remove();
        root.removeAttribute('data-vandu-desktop');
        if (win[wire.titlebarGlobal] === controller) delete win[wire.titlebarGlobal];
      },
    });

    win[wire.titlebarGlobal] = controller;
    call('state');
    win.dispatchEvent(new Event(wire.titlebarReadyEvent));
    return controller;
  };

  if (doc.readyState === 'loading') {
    doc.addEventListener('DOMContentLoaded', () => mount(), { once: true });
    return undefined;
  }
  return mount();
};
