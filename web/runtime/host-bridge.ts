import { HOST_GLOBAL } from './bridge-contract';

/** What the desktop host injects into its documents; absent in a plain browser. */
export interface HostBridge {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
}

/** The global name the desktop host publishes its bridge under. */
export const HOST_BRIDGE_GLOBAL = HOST_GLOBAL;

export function hostBridge(target: Window = window): HostBridge | null {
  const candidate: unknown = Reflect.get(target, HOST_BRIDGE_GLOBAL);
  if (typeof candidate !== 'object' || candidate === null) return null;
  const invoke: unknown = Reflect.get(candidate, 'invoke');
  return typeof invoke === 'function' ? (candidate as HostBridge) : null;
}
