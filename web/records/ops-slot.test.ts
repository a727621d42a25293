import { afterEach, expect, test } from 'vitest';
import { loadOps, NO_OPS_MESSAGE, opsIfLoaded, setOps, type OpsModule } from './ops-slot';

afterEach(() => setOps(null));

test('before the entry module registers a loader, every use fails', async () => {
  await expect(loadOps()).rejects.toThrow(NO_OPS_MESSAGE);
  expect(() => opsIfLoaded()).toThrow('no op module: main calls setOps()');
});

test('the module is loaded once and then available at once', async () => {
  let loads = 0;
  const module = {} as OpsModule;
  setOps(async () => {
    loads += 1;
    return module;
  });
  expect(opsIfLoaded()).toBeNull();
  const [first, second] = await Promise.all([loadOps(), loadOps()]);
  expect(first).toBe(module);
  expect(second).toBe(module);
  expect(opsIfLoaded()).toBe(module);
  expect(loads).toBe(1);
});

test('a failed load is tried again on the next use', async () => {
  let attempt = 0;
  const module = {} as OpsModule;
  setOps(async () => {
    attempt += 1;
    if (attempt === 1) throw new Error('chunk missing');
    return module;
  });
  await expect(loadOps()).rejects.toThrow('chunk missing');
  await expect(loadOps()).resolves.toBe(module);
});

test('the real module loads through the slot', async () => {
  setOps(() => import('./ops/index'));
  const ops = await loadOps();
  expect(ops.opDef('view.bulk')?.label).toBe('Change several');
});
