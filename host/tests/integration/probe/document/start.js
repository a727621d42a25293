// Runs the scenario the test asked for (`scenario` in the probe's config): the content and
// navigation policy probe unless another is named.
const scenario = window.__PROBE__.config.scenario ?? 'probe';
if (!/^[a-z-]+$/.test(scenario)) throw new Error(`unknown scenario ${scenario}`);
await import(`./${scenario}.js`);
