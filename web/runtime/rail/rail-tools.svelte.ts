import type { RailTool } from './rail-tool';

// Features that bring rail tools (recording, the palette) provide them here when they arrive.

type ToolSource = () => readonly RailTool[];

class RailToolSources {
  sources = $state.raw<readonly ToolSource[]>([]);

  provide(source: ToolSource): () => void {
    this.sources = [...this.sources, source];
    return () => {
      this.sources = this.sources.filter((entry) => entry !== source);
    };
  }

  tools(): RailTool[] {
    return this.sources.flatMap((source) => source());
  }
}

export const railToolSources = new RailToolSources();

/** Adds tools to the rail; returns the remover. */
export const provideRailTools = (source: ToolSource): (() => void) =>
  railToolSources.provide(source);
