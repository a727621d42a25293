// Every test sees the same zod configuration as the shipped document.
import '../records/zod';
