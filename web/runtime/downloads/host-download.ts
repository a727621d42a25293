// Downloads inside the desktop host. The host saves the file itself (in the user's download folder, under a
// name that replaces nothing) and answers once the file is complete, so a caller can wait for it and learn
// when it failed; a plain browser gives no such answer.
import { messageOf } from '../../records/index';
import { DOWNLOAD_COMMAND } from '../bridge-contract';
import type { HostBridge } from '../host-bridge';

/** Where the host put the file: the name it got in the download folder. */
export interface HostSavedFile {
  readonly name: string;
}

/**
 * Asks the host to save the object address `url` under `name`. Resolves once the file is complete; rejects
 * with the host's reason when it could not be saved (nothing is left under the name then).
 */
export async function saveThroughHost(
  bridge: HostBridge,
  url: string,
  name: string,
): Promise<HostSavedFile> {
  let answer: unknown;
  try {
    answer = await bridge.invoke(DOWNLOAD_COMMAND, { url, name });
  } catch (error) {
    // The bridge rejects with the host's text.
    throw new Error(messageOf(error, 'The download could not be saved'), { cause: error });
  }
  const saved: unknown =
    typeof answer === 'object' && answer !== null ? Reflect.get(answer, 'name') : undefined;
  return { name: typeof saved === 'string' ? saved : name };
}
