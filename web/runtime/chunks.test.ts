import { describe, expect, it } from 'vitest';
import { loadChunk } from './chunks';

describe('loading a module on demand', () => {
  it('answers the module and leaves the flag alone', async () => {
    const flag = { chunkFailed: false };
    await expect(loadChunk(() => Promise.resolve({ default: 'page' }), flag)).resolves.toEqual({
      default: 'page',
    });
    expect(flag.chunkFailed).toBe(false);
  });

  it('answers null and raises the flag when the module fails to load', async () => {
    const flag = { chunkFailed: false };
    const failing = () =>
      Promise.reject(new TypeError('Failed to fetch dynamically imported module'));
    await expect(loadChunk(failing, flag)).resolves.toBeNull();
    expect(flag.chunkFailed).toBe(true);
  });
});
