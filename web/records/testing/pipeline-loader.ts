// Feature tests stand in for the pipeline chunk, e.g. to see what the document does when its code fails to load.
export { setPipelineLoader, type PipelineLoader } from '../pipeline/facade';
