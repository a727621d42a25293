// Offering a file for download. The content policy blocks fetching even `blob:` addresses, so the file is
// handed to the browser through a link to an object address, which is released a little later.

/** How long the object address stays valid after the download was offered. */
export const RELEASE_AFTER_MS = 1000;

export interface DownloadEnvironment {
  readonly document: Document;
  readonly createObjectURL: (blob: Blob) => string;
  readonly revokeObjectURL: (url: string) => void;
  readonly later: (run: () => void, ms: number) => unknown;
}

export function browserDownloads(target: Window = window): DownloadEnvironment {
  return {
    document: target.document,
    createObjectURL: (blob) => URL.createObjectURL(blob),
    revokeObjectURL: (url) => URL.revokeObjectURL(url),
    later: (run, ms) => target.setTimeout(run, ms),
  };
}

export function offerDownload(blob: Blob, name: string, env: DownloadEnvironment): void {
  const url = env.createObjectURL(blob);
  const link = env.document.createElement('a');
  link.href = url;
  link.download = name;
  link.rel = 'noopener';
  link.hidden = true;
  env.document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
    env.later(() => env.revokeObjectURL(url), RELEASE_AFTER_MS);
  }
}
