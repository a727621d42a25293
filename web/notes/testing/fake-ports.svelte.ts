import { OpError, withIds, type StatPart, type WorkspaceState } from '../../records/index';
import { execOp, opDef, type TransactionResult } from '../../records/ops/index';
import { envFor, OWNER_DESK } from '../../records/ops/testing/test-kit';
import type { ConfirmRequest, ConfirmResult, PickerRequest } from '../../runtime/index';
import type { NotesPorts } from '../views/ports';
import '../ops/index';

// Ports for component tests: operations run on the real engine against a state held here, and everything the
// views ask of the world is recorded.

class FakeModel {
  state = $state.raw<WorkspaceState>(undefined as unknown as WorkspaceState);
  today = '2026-10-20';
  now = '2026-10-20T10:00:00';
  phone = $state(false);

  constructor(state: WorkspaceState) {
    this.state = state;
  }
}

export interface FakePorts extends NotesPorts {
  readonly model: FakeModel;
  readonly toasts: string[];
  readonly calls: Array<{ op: string; args: Readonly<Record<string, unknown>> }>;
  readonly went: Array<[string, boolean]>;
  readonly asked: ConfirmRequest[];
  readonly picked: PickerRequest[];
  readonly opens: string[];
  readonly prefs: Record<string, unknown>;
  answer: ConfirmResult;
  hash: string;
  /** What the stat line of every record shows. */
  stats: StatPart[];
}

let serial = 0;

export function fakePorts(state: WorkspaceState): FakePorts {
  const model = new FakeModel(state);
  const ports: FakePorts = {
    model,
    toasts: [],
    calls: [],
    went: [],
    asked: [],
    picked: [],
    opens: [],
    prefs: {},
    answer: { ok: true, value: '' },
    hash: '#/notes',
    stats: [],
    async dispatch(op, args, options = {}): Promise<TransactionResult | null> {
      ports.calls.push({ op, args });
      serial += 1;
      const filled = withIds(
        op,
        opDef(op)?.ids,
        args,
        () => `k${String(serial).padStart(25, '0')}`,
      );
      try {
        const outcome = execOp(
          model.state,
          {
            opId: `fake-call-${String(serial).padStart(4, '0')}`,
            op,
            args: filled,
            at: model.now,
            actor: OWNER_DESK,
          },
          envFor(),
        );
        model.state = outcome.state;
        if (outcome.result.toast && options.quiet !== true)
          ports.toasts.push(outcome.result.toast.text);
        if (options.nav === true && outcome.result.nav) ports.go(outcome.result.nav);
        return outcome.result;
      } catch (error) {
        if (!(error instanceof OpError)) throw error;
        if (options.onError) options.onError(error);
        else ports.toasts.push(error.message);
        return null;
      }
    },
    go(hash, options = {}) {
      ports.went.push([hash, options.replace === true]);
      ports.hash = hash;
    },
    currentHash: () => ports.hash,
    toast(text) {
      ports.toasts.push(text);
    },
    async confirm(request) {
      ports.asked.push(request);
      return ports.answer;
    },
    pick(request) {
      ports.picked.push(request);
    },
    copy: async () => {},
    address: () => 'app://local/',
    search: () => {},
    opened(id) {
      ports.opens.push(id);
    },
    setPref(key, value) {
      ports.prefs[key] = value;
    },
    statParts: () => ports.stats,
  };
  return ports;
}
