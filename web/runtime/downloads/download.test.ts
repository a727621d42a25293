// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import { DOWNLOAD_COMMAND } from '../bridge-contract';
import type { HostBridge } from '../host-bridge';
import {
  browserDownloads,
  offerDownload,
  RELEASE_AFTER_MS,
  type DownloadEnvironment,
} from './download';

const URL_OF_BLOB = 'blob:sorn://localhost/0b2f5a4e';

function environment(host: HostBridge | null) {
  const revoked: string[] = [];
  const later = vi.fn<DownloadEnvironment['later']>();
  const env: DownloadEnvironment = {
    document,
    createObjectURL: () => URL_OF_BLOB,
    revokeObjectURL: (url) => void revoked.push(url),
    later,
    host,
  };
  return { env, revoked, later };
}

describe('offering a download inside the desktop host', () => {
  it('hands the object address and the name to the host and settles once the file is saved', async () => {
    let answer: (value: unknown) => void = () => undefined;
    const invoke = vi.fn(() => new Promise<unknown>((resolve) => (answer = resolve)));
    const { env, revoked } = environment({ invoke });
    let settled = false;
    const offered = offerDownload(new Blob(['x']), 'sorn-voice-2026-12-14.vandu', env).then(
      () => (settled = true),
    );
    await Promise.resolve();
    expect(invoke).toHaveBeenCalledWith(DOWNLOAD_COMMAND, {
      url: URL_OF_BLOB,
      name: 'sorn-voice-2026-12-14.vandu',
    });
    expect(settled).toBe(false);
    // The address must stay valid while the host reads it.
    expect(revoked).toEqual([]);
    answer({ name: 'sorn-voice-2026-12-14 (2).vandu' });
    await offered;
    expect(settled).toBe(true);
    expect(revoked).toEqual([URL_OF_BLOB]);
    expect(document.querySelector('a[download]')).toBeNull();
  });

  it('rejects with the host’s reason when the file could not be saved, and releases the address', async () => {
    const { env, revoked } = environment({
      invoke: () => Promise.reject('Cannot write to /home/ana/Prenosi: Permission denied'),
    });
    await expect(offerDownload(new Blob(['x']), 'a.vandu', env)).rejects.toThrow(
      'Cannot write to /home/ana/Prenosi: Permission denied',
    );
    expect(revoked).toEqual([URL_OF_BLOB]);
  });
});

describe('offering a download in a browser', () => {
  it('clicks a link with the name and releases the address a little later', async () => {
    const { env, revoked, later } = environment(null);
    const clicked: string[] = [];
    const onClick = (event: Event): void => {
      const link = event.target as HTMLAnchorElement;
      clicked.push(`${link.download} ${link.getAttribute('href')}`);
      event.preventDefault();
    };
    document.addEventListener('click', onClick);
    try {
      await offerDownload(new Blob(['x']), 'a.vandu', env);
    } finally {
      document.removeEventListener('click', onClick);
    }
    expect(clicked).toEqual([`a.vandu ${URL_OF_BLOB}`]);
    expect(later).toHaveBeenCalledWith(expect.any(Function), RELEASE_AFTER_MS);
    expect(revoked).toEqual([]);
  });

  it('finds the host only where the desktop host published its bridge', () => {
    expect(browserDownloads(window).host).toBeNull();
    const invoke = vi.fn();
    Reflect.set(window, '__VANDU_HOST__', { invoke });
    try {
      expect(browserDownloads(window).host).toEqual({ invoke });
    } finally {
      Reflect.deleteProperty(window, '__VANDU_HOST__');
    }
  });
});
