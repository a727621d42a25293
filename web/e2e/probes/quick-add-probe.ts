// The entry of the quick-add probe page (end-to-end tests only): one quick-add field over a small workspace whose
// todos are added by the real operations, in memory. The last added todo's view is written to `#added`.
import '../../records/zod';
import '../../assets/styles/global.css';
import { mount } from 'svelte';
import { baselineRecords, buildState, type WorkspaceState } from '../../records/index';
import { execOp } from '../../records/ops/index';
import { person, place } from '../../records/testing/fixtures';
import { findTodo } from '../../todos/index';
import '../../todos/ops/index';
import { QuickAddField } from '../../todos/quick-add-field/index';

const TODAY = '2026-10-20';
const NOW = '2026-10-20T10:00:00';

let state: WorkspaceState = buildState([
  ...baselineRecords(),
  place('home', 'Home'),
  person('alex', 'Alex Moss'),
]);
let calls = 0;

const target = document.getElementById('app');
const added = document.createElement('output');
added.id = 'added';

if (target) {
  target.append(added);
  mount(QuickAddField, {
    target,
    props: {
      workspace: state,
      today: TODAY,
      dispatch: (op, args) => {
        calls += 1;
        const actor = { who: 'tamsel', device: 'probe' };
        const id = `todo:01probe${String(calls).padStart(19, '0')}`;
        const outcome = execOp(
          state,
          { opId: `probe-call-${calls}`, op, args: { id, ...args }, at: NOW, actor },
          { now: NOW, actor, journal: () => undefined },
        );
        state = outcome.state;
        return Promise.resolve(outcome.result);
      },
      onadded: (id) => {
        added.textContent = JSON.stringify(findTodo(state, id) ?? null);
      },
    },
  });
  document.documentElement.dataset['probe'] = 'ready';
}
