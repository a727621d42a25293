import type { OpRole } from './types';

/** The owner's callers: the interface and the command line. */
export const OWNER_ROLES: readonly OpRole[] = ['web', 'cli'];
