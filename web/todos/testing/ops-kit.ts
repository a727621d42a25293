import { opRunner } from '../../records/testing/op-runner';
import '../ops/index';
import { NOW } from './workspace';

// Todo operations run one call at a time against a state, as the owner, at the workspace's test moment.
export const { run, refusal } = opRunner('todo', NOW);
