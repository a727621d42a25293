import { backendContract } from '../../records/pipeline/testing/backend-contract';
import {
  createTestVault,
  documentOfState,
  openTestWindow,
  storedDocument,
} from '../testing/stores';

backendContract('local vault store', async (initial) => {
  const vault = await createTestVault(documentOfState(initial));
  const window = await openTestWindow(vault, { state: initial });
  return {
    backend: window.store.backend,
    lock: () => window.close(),
    failNextStore: () => {
      window.failNext = true;
    },
    stored: async () => {
      const document = await storedDocument(vault);
      return {
        records: new Map(document.recs.map((record) => [record.id, record])),
        bodies: new Map(document.bodies),
      };
    },
    writes: () => window.writes,
  };
});
