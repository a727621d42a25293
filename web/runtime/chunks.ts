// Pages, sheets, sections and overlay hosts are separate modules loaded when first shown. One that fails to load
// leaves its slot empty and raises the workspace's module-load failure flag; nothing else breaks.

export interface ChunkFailureFlag {
  chunkFailed: boolean;
}

/** Runs a module loader; on failure sets `chunkFailed` and answers null. */
export async function loadChunk<T>(
  loader: () => Promise<T>,
  flag: ChunkFailureFlag,
): Promise<T | null> {
  try {
    return await loader();
  } catch {
    flag.chunkFailed = true;
    return null;
  }
}
