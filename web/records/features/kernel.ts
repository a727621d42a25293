import { KERNEL_FEATURE } from './definitions';
import { defineFeature } from './registry';

// Importing the record module defines the kernel, so its types are known before any other feature is defined.
defineFeature(KERNEL_FEATURE);
