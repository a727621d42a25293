import { recordById } from '../../records/index';
import { deleteRecordFlow } from './object-actions';
import { documentPorts } from './ports';

/**
 * Deletes a record the way its page does, through the delete dialog, for features that list records of their own
 * (a todo row's menu); resolves true when it was deleted.
 */
export async function deleteWithDialog(id: string): Promise<boolean> {
  const ports = documentPorts();
  const record = recordById(ports.model.state, id);
  return record ? deleteRecordFlow(ports, ports.model.state, record) : false;
}
