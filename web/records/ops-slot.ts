// The operation module is a chunk of its own, loaded on the first write so the first screen does not wait for it.
// The entry module registers how to load it; this file holds only that loader and must never import the chunk.
// Features keep their operations in modules of their own that call `defineOp`; the loader imports those beside the
// engine, so the registry is complete when the promise settles:
//
//   setOps(async () => {
//     const ops = await import('../records/ops');
//     await Promise.all([import('../todos/ops'), import('../notes/ops')]);
//     return ops;
//   });

export type OpsModule = typeof import('./ops/index');
export type OpsLoader = () => Promise<OpsModule>;

// It stays a slot of this module rather than a parameter: `dispatch` is called from every view without being handed
// anything, and the loader must not be imported here. The entry module's boot fills it before anything mounts.

export const NO_OPS_MESSAGE = 'no op module: main calls setOps()';

let loader: OpsLoader | null = null;
let loading: Promise<OpsModule> | null = null;
let loaded: OpsModule | null = null;

/** Registers the loader of the operation module; null forgets it (tests). */
export function setOps(next: OpsLoader | null): void {
  loader = next;
  loading = null;
  loaded = null;
}

/** The operation module, loaded once. Fails when no loader is registered. */
export function loadOps(): Promise<OpsModule> {
  if (!loader) return Promise.reject(new Error(NO_OPS_MESSAGE));
  if (!loading) {
    const current = loader;
    loading = current().then(
      (module) => {
        if (loader === current) loaded = module;
        return module;
      },
      (error: unknown) => {
        // A failed load may succeed later (the pipeline retries after an update of the document).
        if (loader === current) loading = null;
        throw error;
      },
    );
  }
  return loading;
}

/** The operation module when it has finished loading; fails before a loader is registered. */
export function opsIfLoaded(): OpsModule | null {
  if (!loader) throw new Error(NO_OPS_MESSAGE);
  return loaded;
}
