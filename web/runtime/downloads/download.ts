// Offering a file for download. The content policy blocks fetching even `blob:` addresses, so the file is
// handed over as an object address: to the desktop host, which saves it and says when the file is complete,
// or in a plain browser to a link, with the address released a little later.
import { hostBridge, type HostBridge } from '../host-bridge';
import { saveThroughHost } from './host-download';

/** How long the object address stays valid after the download was offered to a browser. */
export const RELEASE_AFTER_MS = 1000;

export interface DownloadEnvironment {
  readonly document: Document;
  readonly createObjectURL: (blob: Blob) => string;
  readonly revokeObjectURL: (url: string) => void;
  readonly later: (run: () => void, ms: number) => unknown;
  /** The desktop host when the document runs inside it. */
  readonly host?: HostBridge | null;
}

export function browserDownloads(target: Window = window): DownloadEnvironment {
  return {
    document: target.document,
    createObjectURL: (blob) => URL.createObjectURL(blob),
    revokeObjectURL: (url) => URL.revokeObjectURL(url),
    later: (run, ms) => target.setTimeout(run, ms),
    host: hostBridge(target),
  };
}

/**
 * Offers `blob` as a file named `name`. Inside the desktop host it resolves once the file is saved and rejects
 * when it could not be; a browser tells nothing, so there it resolves as soon as the download was offered.
 */
export async function offerDownload(
  blob: Blob,
  name: string,
  env: DownloadEnvironment,
): Promise<void> {
  const url = env.createObjectURL(blob);
  if (env.host) {
    try {
      await saveThroughHost(env.host, url, name);
    } finally {
      env.revokeObjectURL(url);
    }
    return;
  }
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
