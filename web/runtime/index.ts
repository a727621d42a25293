export { hostBridge, HOST_BRIDGE_GLOBAL } from './host-bridge';
export type { HostBridge } from './host-bridge';
