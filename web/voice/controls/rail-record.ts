import type { RailTool } from '../../runtime/index';

// The rail's record tool: records a memo, or while a recording runs goes to it.

export interface RecordToolState {
  readonly live: boolean;
  readonly record: () => unknown;
}

export function recordRailTool(state: RecordToolState): RailTool {
  return {
    id: 'record',
    label: state.live ? 'Go to recording' : 'Record',
    icon: 'mic',
    pressed: state.live,
    keys: 'Control+n Meta+n',
    hint: state.live ? 'Recording…' : 'Record · Ctrl/⌘ N',
    large: true,
    run: state.record,
  };
}
