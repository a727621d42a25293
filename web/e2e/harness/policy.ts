import { readFileSync } from 'node:fs';

const POLICY_FILE = new URL('../../../host/resources/content-policy.txt', import.meta.url).pathname;

/** The content policy the host sends with every page, read from its one source. */
export const contentPolicy = (): string => readFileSync(POLICY_FILE, 'utf8').trim();
