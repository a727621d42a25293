// Loaded by probe.js through a dynamic import of the application origin.
export const answer = 42;
