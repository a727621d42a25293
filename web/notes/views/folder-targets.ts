import { basicFolderTargets, type FolderTargets } from '../../runtime/index';
import { moveTargets } from '../folders/queries';

// The folder picker's move targets under the filing and move rules: only folders every selected record may go
// into, never the one they are in.

export const notesFolderTargets: FolderTargets = (state, ids) => {
  const { tree, current } = basicFolderTargets(state, ids);
  const targets = moveTargets(state, ids)
    .map((folder) => folder.id)
    .filter((id) => id !== current);
  return { tree, current, targets };
};
