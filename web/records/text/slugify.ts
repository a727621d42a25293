import { normalise } from './normalise';

export const DEFAULT_SLUG_LIMIT = 60;
export const EMPTY_SLUG = 'untitled';

/** The URL-safe form of a title: a-z, 0-9 and single hyphens, never empty. */
export function slugify(text: string, limit: number = DEFAULT_SLUG_LIMIT): string {
  const slug = normalise(text)
    .replace(/&/g, ' ')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, limit)
    .replace(/-+$/, '');
  return slug || EMPTY_SLUG;
}
