// The write pipeline chunk, loaded on the first write (see ./facade.ts). Importing it registers the operations
// `undo` and `redo` with the engine.

import { createPipeline } from './core';
import { defineUndoOps } from './undo-ops';
import { documentDeps } from './wiring';

defineUndoOps();

const pipeline = createPipeline(documentDeps());

export const { dispatch, dispatchMany, undo, redo } = pipeline;
