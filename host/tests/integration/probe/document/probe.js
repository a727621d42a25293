// The probe document: tries what the content and navigation policies must refuse and what they
// must allow, and reports each outcome through the probe host. Refused navigations leave this
// document in place; one that went through would end the run early, which the test notices.
const probe = window.__PROBE__;
const elsewhere = probe.config.elsewhere;
const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function check(name, run) {
  try {
    await probe.report(name, await run());
  } catch (error) {
    await probe.report(name, { error: String(error) });
  }
}

async function fetchOutcome(url) {
  try {
    await fetch(url);
    return { blocked: false };
  } catch (error) {
    return { blocked: true, error: error.name };
  }
}

await check('eval', () => {
  try {
    return { ran: eval('1 + 1') === 2 };
  } catch (error) {
    return { ran: false, error: error.name };
  }
});

await check('inline-script', async () => {
  window.inlineScriptRan = false;
  const script = document.createElement('script');
  script.textContent = 'window.inlineScriptRan = true;';
  document.body.append(script);
  await settle(100);
  return { ran: window.inlineScriptRan === true };
});

await check('fetch-own-asset', () => fetchOutcome('/probe-module.js'));
await check('fetch-elsewhere', () => fetchOutcome(`${elsewhere}/fetched`));

await check('dynamic-import', async () => {
  const module = await import('./probe-module.js');
  return { ok: module.answer === 42 };
});

await check('data-image', () =>
  new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve({ loaded: true });
    image.onerror = () => resolve({ loaded: false });
    image.src =
      'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=';
  }),
);

await check('secure-context', () => ({
  secure: window.isSecureContext,
  subtle: typeof crypto.subtle?.digest === 'function',
}));

await check('storage-estimate', async () => {
  const estimate = await navigator.storage.estimate();
  return { quota: estimate.quota > 0 };
});

async function capture(constraints) {
  try {
    const stream = await navigator.mediaDevices.getUserMedia(constraints);
    const tracks = stream.getTracks().map((track) => track.kind);
    stream.getTracks().forEach((track) => track.stop());
    return { granted: true, tracks };
  } catch (error) {
    return { granted: false, error: error.name };
  }
}
await check('microphone', () => capture({ audio: true }));
await check('camera', () => capture({ video: true }));

await check('window-open', () => ({ opened: window.open(`${elsewhere}/opened`) !== null }));

const refused = [
  `${elsewhere}/navigated`,
  'http://localhost:5173/',
  'https://sorn.localhost.example/',
  'sorn://elsewhere/index.html',
];
for (const target of refused) {
  window.location.href = target;
  await settle(700);
  await probe.report('navigation', { target, href: window.location.href });
}

// Last, as it leaves this document: a blob: page of the application origin.
const page = new Blob(['<!DOCTYPE html><title>Blob page</title><p>blob</p>'], {
  type: 'text/html',
});
const url = URL.createObjectURL(page);
await probe.report('blob-navigation', { url });
window.location.href = url;
