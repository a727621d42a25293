import type { FolderRecord, OpError } from '../../records/index';
import { folderRoute } from '../folders/routes';
import { folderName } from '../folders/trees';
import type { NotesPorts } from './ports';

// The folder page's operations, each answering the refusal's message (or null) so the field that asked can show it.

async function attempt(
  ports: Pick<NotesPorts, 'dispatch'>,
  op: string,
  args: Readonly<Record<string, unknown>>,
): Promise<string | null> {
  let failure: OpError | null = null;
  const result = await ports.dispatch(op, args, {
    onError: (error) => {
      failure = error;
    },
  });
  if (result) return null;
  return (failure as OpError | null)?.message ?? 'Not saved';
}

export const renameFolder = (
  ports: Pick<NotesPorts, 'dispatch'>,
  folder: FolderRecord,
  title: string,
) => attempt(ports, 'folder.rename', { id: folder.id, title });

export const createSubfolder = (
  ports: Pick<NotesPorts, 'dispatch'>,
  folder: FolderRecord,
  title: string,
) => attempt(ports, 'folder.create', { tree: folder.tree, title, parent: folder.id });

/** Opens the folder picker for the folder, then files it where the user picked. */
export function moveFolderTo(
  ports: Pick<NotesPorts, 'dispatch' | 'pick'>,
  folder: FolderRecord,
  anchor?: HTMLElement | null,
) {
  ports.pick({
    kind: 'folder',
    ids: [folder.id],
    label: `Move “${folderName(folder)}” to…`,
    ...(anchor ? { anchor } : {}),
    onpick: (target) => {
      if (target) void ports.dispatch('page.move', { ids: folder.id, folder: target });
    },
  });
}

export async function copyFolderLink(
  ports: Pick<NotesPorts, 'copy' | 'address' | 'toast'>,
  folder: FolderRecord,
) {
  await ports.copy(`${ports.address()}${folderRoute(folder.tree, folder.id)}`);
  ports.toast('Copied link');
}
