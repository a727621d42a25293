import { openSheet, type SheetArgsInput } from '../../runtime/index';
import { documentPorts, type NotesPorts } from '../views/ports';

// What the item sheet does beyond the notes views: it moves to another sheet.

export interface ItemSheetPorts extends NotesPorts {
  readonly openSheet: (kind: string, args: SheetArgsInput) => void;
}

export function documentSheetPorts(): ItemSheetPorts {
  return { ...documentPorts(), openSheet };
}
