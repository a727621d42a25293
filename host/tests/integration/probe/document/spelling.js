// The spelling scenario: reports the languages the host's webview checks text fields in.
const probe = window.__PROBE__;
try {
  await probe.report('spelling', {
    languages: await window.__VANDU_HOST__.invoke('probe_spelling'),
  });
} catch (error) {
  await probe.report('spelling', { error: String(error) });
}
