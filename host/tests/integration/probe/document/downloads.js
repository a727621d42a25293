// The downloads scenario: saves files through the host as the document does, each one made from
// a blob of this document, and reports what the host answered. The config names the steps:
//   { "scenario": "downloads", "steps": [{ "save": "<name>", "text": "<content>" },
//                                        { "save": "<name>", "url": "<any URL>" },
//                                        { "link": "<name>", "text": "<content>" }] }
// `link` starts the download the way a plain page would, with a link that has a download name.
const probe = window.__PROBE__;
const host = window.__VANDU_HOST__;
const DOWNLOAD_COMMAND = 'vandu_download';

async function save(name, text, url) {
  const made = url === undefined ? URL.createObjectURL(new Blob([text])) : null;
  try {
    return {
      saved: await host.invoke(DOWNLOAD_COMMAND, { url: made ?? url, name }),
    };
  } catch (error) {
    return { error: String(error) };
  } finally {
    if (made !== null) URL.revokeObjectURL(made);
  }
}

function click(name, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text]));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  return { clicked: true };
}

const steps = probe.config.steps ?? [];
for (const [index, step] of steps.entries()) {
  const outcome =
    step.link !== undefined
      ? click(step.link, step.text)
      : await save(step.save, step.text, step.url);
  await probe.report('download', { index, ...outcome });
}
await probe.report('downloads-done', { steps: steps.length });
