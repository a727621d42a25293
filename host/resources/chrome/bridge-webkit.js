// Host bridge over WebKit's script message handlers, run at the start of every document.
//
// Called with the asset scheme and the wire names shared with the host (the bridge contract).
// Publishes the bridge global (window.__VANDU_HOST__) with invoke(command, args): it posts
// { command, args } to the host's message handler and returns the host's answer as a promise, which rejects with the
// host's error text. Only documents of the application origin get the bridge; the host checks the
// caller again on its side.
(assetScheme, wire) => {
  const { protocol, hostname } = window.location;
  const onAppOrigin =
    (protocol === `${assetScheme}:` && hostname === 'localhost') ||
    ((protocol === 'http:' || protocol === 'https:') && hostname === `${assetScheme}.localhost`);
  if (!onAppOrigin) return;
  if (Object.prototype.hasOwnProperty.call(window, wire.hostGlobal)) return;
  const handler = window.webkit?.messageHandlers?.[wire.bridgeChannel];
  if (!handler || typeof handler.postMessage !== 'function') return;

  const post = handler.postMessage.bind(handler);
  // The host's error may come from another realm, so no instanceof.
  const errorText = (error) =>
    error !== null && typeof error === 'object' && typeof error.message === 'string'
      ? error.message
      : String(error);
  const invoke = (command, args = {}) => {
    let reply;
    try {
      reply = post({ command: String(command), args });
    } catch (error) {
      return Promise.reject(errorText(error));
    }
    return Promise.resolve(reply).catch((error) => {
      throw errorText(error);
    });
  };
  Object.defineProperty(window, wire.hostGlobal, {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
};
