<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (mais compatível)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Qualquer (melhor disponível)</translation>
    </message>
    <message>
        <source>96 kbps</source>
        <translation>96 kbps</translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation>128 kbps</translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation>192 kbps</translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation>256 kbps</translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation>320 kbps</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Melhor disponível</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (mais compatível)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (melhor qualidade)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Informe o endereço de um servidor do SponsorBlock, como %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Isso não é um endereço da web: ele deve começar com https:// e indicar um servidor.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>todas as legendas</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>legendas %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>todas as legendas em SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>legendas %1 em SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>todas as legendas em VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>legendas %1 em VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>tags e capa</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>sem tags</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>dividido por capítulos</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock marcado</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock removido</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>legendas %1 mantidas ao lado do arquivo: não foi possível incorporá-las</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>legendas: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>legendas ao lado do arquivo: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>segmentos do SponsorBlock removidos (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>sem capítulos para dividir</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>dividido em 1 capítulo</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>dividido em %n capítulo</numerusform>
            <numerusform>dividido em %n capítulos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Marcar como capítulos</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>Dentro do arquivo</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Ao lado, em SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Ao lado, em VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automáticas</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Esse arquivo de cookies não existe mais — escolha-o de novo.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Não foi possível ler esse arquivo de cookies — verifique se você tem permissão para abri-lo.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Esse arquivo é grande demais para ser um arquivo de cookies.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Esse não é um arquivo de cookies no formato Netscape — exporte um com uma extensão de navegador cookies.txt.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>Esse arquivo de cookies não contém cookies — exporte-o de novo enquanto estiver conectado.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Baixado: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar janela</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>URL do vídeo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Nenhum vídeo carregado</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Título do vídeo</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Cole um link e clique em Carregar</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Autor e duração</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualidade do vídeo</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Qualidade do áudio</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Só áudio (sem vídeo)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Recortar um trecho — arraste os marcadores</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vídeo inteiro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Carregue um vídeo para recortá-lo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Trecho</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Tamanho estimado</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Vídeos da playlist</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>Baixar 1 vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>Baixar %n vídeo</numerusform>
            <numerusform>Baixar %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Playlist sem título</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Playlist · 1 vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n vídeo</numerusform>
            <numerusform>Playlist · %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sem imagem</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>duração de %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>sem quadros de prévia para este vídeo</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>indisponível para este vídeo</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC e WAV mantêm cada bit, então não há taxa de bits a escolher</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>Não foi possível ler a fila de downloads; ela começa vazia.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>Não foi possível ler a fila de downloads, que foi guardada como %1; ela começa vazia.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>Não foi possível ler 1 download salvo.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>Não foi possível ler %n download salvo.</numerusform>
            <numerusform>Não foi possível ler %n downloads salvos.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>Não foi possível ler 1 download salvo; o arquivo da fila foi guardado como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>Não foi possível ler %n download salvo; o arquivo da fila foi guardado como %1.</numerusform>
            <numerusform>Não foi possível ler %n downloads salvos; o arquivo da fila foi guardado como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>parando</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>pausado em %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 por vez</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Retomar ao iniciar: sim</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Retomar ao iniciar: não</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Nada aqui ainda. Os downloads que você iniciar aparecem nesta lista.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: não encontrado</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (mantido atualizado pelo %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (ao lado do programa)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (pacote do sistema)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (encontrado no PATH)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>Ambiente JavaScript: nenhum (alguns vídeos do YouTube podem não carregar)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>Ambiente JavaScript: %1 (mantido atualizado)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Ambiente JavaScript: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>O yt-dlp já está sendo atualizado.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>O yt-dlp será atualizado quando o download terminar.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Atualizando o yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 atualizado para %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 está atualizado</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 está atualizado (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 não foi atualizado: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Vídeos da playlist</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 de %2 selecionados</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>indisponível</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Vídeo sem título</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>indisponível: privado ou removido pelo site</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>só áudio</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Tamanho do download: cerca de %1 MB     (%2, trecho de %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Tamanho do download: ~%1 MB     (%2, vídeo inteiro)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Tamanho estimado: indisponível</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Tamanho estimado: carregue um vídeo primeiro</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Tamanho do download: ~%1 MB     (%2, %3 sem os segmentos do SponsorBlock)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>O navegador mantém os cookies bloqueados enquanto está aberto — feche o navegador e tente de novo.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Os cookies do navegador estão protegidos por uma chave que este programa não alcança — use o Firefox ou um arquivo de cookies.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Esse perfil do navegador não existe mais — escolha outro em Opções.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>O arquivo de cookies não pôde ser lido como tal — exporte-o de novo ou escolha outro em Opções.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>O site quer ter certeza de que você não é um robô, o que um navegador conectado comprova.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Esse vídeo tem restrição de idade, então precisa de um navegador conectado.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Esse vídeo é para membros do canal, então precisa do navegador conectado de um membro.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Esse vídeo é privado, então só uma conta com permissão para vê-lo pode carregá-lo.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Esse vídeo está bloqueado neste país.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Essa qualidade não está disponível para este vídeo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>Nenhum vídeo encontrado nesse link — esta versão do mecanismo não é compatível com esse site.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Esse vídeo exige login, então não pode ser lido sem um navegador conectado.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Esse vídeo não está mais disponível.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Não foi possível acessar o site. Verifique sua conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Não foi possível carregar esse link: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Isso não parece um link. Cole um endereço web completo.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Para sites que exigem login, são lidos os cookies do navegador escolhido, no local onde ele os guarda.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Entrar com</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Quando a janela voltar ao primeiro plano com um novo link copiado, a linha de status oferece carregá-lo.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Oferecer links que eu copiar</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Capítulos, tags e capa</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Os capítulos do site, o título, autor, data e descrição, e a miniatura como capa.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Adicionar a arquivos de áudio</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Adicionar a arquivos de vídeo</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Um arquivo por capítulo, com seu número e título no nome, numa pasta com o nome do vídeo.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Dividir por capítulos</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Cole um link, veja a prévia, recorte a parte que você quer e baixe na qualidade e no codec que escolher.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Este programa não baixa de qualquer URL.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Os links são lidos pelo yt-dlp, que é compatível com cerca de 1800 sites de mídia: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud e muitos outros.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Um link direto para um arquivo, como um .zip ou um PDF, não é aceito. Se não conseguir ler um link, o programa avisa em vez de tentar mesmo assim.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Notificar quando um download terminar</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Atualizar automaticamente</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Baixando... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Juntando / convertendo...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>áudio</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Concluído — %1, trecho %2–%3, corte exato, recodificado só nas pontas</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Concluído — %1, trecho %2–%3, recodificado para um corte exato</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Concluído — áudio salvo em %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p era a resolução mais alta disponível para este codec</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Concluído — %1   vídeo: %2   áudio: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>nenhuma pasta para salvar</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>já existe um arquivo com esse nome no caminho</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Essa qualidade não está disponível para este vídeo — tentando %1p.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>o yt-dlp terminou sem informar um arquivo salvo</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>o arquivo salvo não foi encontrado: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Recortando...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>o arquivo foi salvo fora da pasta escolhida: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>Não foi possível acessar o SponsorBlock: nenhum segmento foi marcado ou removido</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>áudio %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>trecho %1–%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>na fila</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>O programa usará o idioma escolhido a partir da próxima vez que for iniciado.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>&quot;%1&quot; não é um link que o programa possa carregar.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 é grande demais para ser um arquivo de links.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 não é um link nem um arquivo de links.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>Não há nenhum link em %1.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>Não há nenhum link no que foi solto.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Carregamentos e downloads não usam mais login.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>A partir de agora, carregamentos e downloads entram com %1.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Escolha um arquivo de cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Arquivos de cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Atualizar o mecanismo</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Carregar o link copiado</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Não há nenhum link para soltar aqui</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Solte para carregar o link</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Carregado. Este vídeo faz parte de uma playlist — clique para carregar a lista inteira</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>O programa já está aberto em outra janela; os downloads iniciados aqui não serão guardados para a próxima vez.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>A versão %1 está disponível — clique para baixar</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Downloads, %n em andamento</numerusform>
            <numerusform>Downloads, %n em andamento</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Sem URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Cole um link primeiro.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Solte para pôr %n link na fila</numerusform>
            <numerusform>Solte para pôr %n links na fila</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>O proxy funciona: uma página de teste passou por ele.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Nada passou pelo proxy: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Não foi possível salvar o idioma, então o programa vai iniciar no idioma atual.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Não foi possível salvar as opções, então a alteração vale só até o programa ser fechado.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Posição na playlist</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Título da playlist</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} não é um campo; os campos são %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Cada { precisa do seu }, em volta de um dos campos.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Um nome não pode começar em outra pasta: os arquivos sempre vão para a pasta escolhida.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Um nome não pode conter uma pasta feita de pontos, que levaria para fora da pasta escolhida.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>Uma / precisa de um nome de pasta dos dois lados.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>Um nome precisa de {title} ou {id}, para que cada vídeo tenha seu próprio arquivo.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Campos entre chaves recebem os valores do vídeo; uma / cria uma pasta dentro da escolhida.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>Inserir %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Carregue um vídeo para ver o nome que ele receberia.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>O vídeo carregado seria salvo como %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>A mensagem foi cortada.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>A mensagem é maior do que um link pode ser.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>A mensagem não é um objeto JSON.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>A mensagem não contém nenhum link que o programa possa carregar.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Não foi possível iniciar o programa.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (o melhor nas medições)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Um endereço de proxy é um host e uma porta, como em socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>A porta do proxy é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Ainda não é possível usar um proxy com usuário e senha: a senha ficaria guardada sem proteção.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Por download, em MB/s, a menos que você escreva KB/s; vazio para sem limite.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Escreva uma velocidade de 10 KB/s a 10 GB/s, como 2 MB/s ou 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Testar o proxy</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Escreva o endereço de um proxy para testá-lo.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Para vídeos que o site entrega em muitos pedaços pequenos: vários ao mesmo tempo escondem a espera antes de cada um.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragmentos simultâneos</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Testando o proxy...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Um endereço de proxy começa com http:// ou socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Adicione a porta do proxy depois de dois-pontos, como em socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>O mecanismo não consegue acessar um proxy por https://, então informe o endereço http:// ou socks5:// do proxy.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http ou socks5 com host e porta; vazio para conexão direta.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>com nome %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>no máximo %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>via proxy</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 fragmento por vez</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n fragmento por vez</numerusform>
            <numerusform>%n fragmentos por vez</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::OutputSection</name>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>MKV</source>
        <translation>MKV</translation>
    </message>
    <message>
        <source>WebM</source>
        <translation>WebM</translation>
    </message>
    <message>
        <source>As the audio codec</source>
        <translation>Igual ao codec de áudio</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (sem perdas)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (sem perdas)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 toca em qualquer lugar e MKV aceita qualquer codec; WebM aceita só vídeo VP9 ou AV1 com áudio Opus, então os codecs do formulário precisam ser esses.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Contêiner de vídeo</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Para downloads de áudio. FLAC e WAV mantêm cada bit, então a qualidade de áudio do formulário não tem o que escolher para eles.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Formato de áudio</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 vídeo</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Nenhum vídeo escolhido</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (duração conhecida de %2)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>1 download ainda está em andamento. Parar e sair?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>%n download ainda está em andamento. Parar e sair?</numerusform>
            <numerusform>%n downloads ainda estão em andamento. Parar e sair?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Parar e sair</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Continuar baixando</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>O yt-dlp não está instalado. Coloque o yt-dlp.exe ao lado deste programa ou instale-o com &quot;pip install yt-dlp&quot;.</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>O yt-dlp não está instalado. Instale-o com seu gerenciador de pacotes (por exemplo, &quot;apt install yt-dlp&quot;).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>1 link na fila</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Essa playlist está vazia — não há nada nela para baixar.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Carregando a playlist...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Carregando informações do vídeo...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Carregado. Arraste os marcadores para recortar e clique em Baixar.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Carregado, mas todos os vídeos desta playlist são privados ou foram removidos.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Carregado. Escolha os vídeos e clique em Baixar.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>Na fila — começa quando um download em andamento terminar</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>%n link na fila</numerusform>
            <numerusform>%n links na fila</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Escolha pelo menos um vídeo primeiro.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>%1 na fila para a pasta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vídeo</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n vídeo</numerusform>
            <numerusform>%n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM aceita só vídeo VP9 ou AV1: escolha um deles como codec de vídeo, ou MP4 ou MKV em Opções.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM aceita só áudio Opus: escolha Opus como codec de áudio, ou MP4 ou MKV em Opções.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Não foi possível ler suas configurações; os padrões estão em uso.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Não foi possível ler suas configurações, que foram guardadas como %1; os padrões estão em uso.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Arquivo de cookies: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (não encontrado)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>o arquivo de cookies</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Tentar de novo com login via %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Tentar de novo com um arquivo de cookies</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Baixado com o arquivo de cookies — clique para continuar entrando com ele</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Carregado com o arquivo de cookies — clique para continuar entrando com ele</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Baixado com login via %1 — clique para continuar entrando com ele</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Carregado com login via %1 — clique para continuar entrando com ele</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Um arquivo de cookies...</translation>
    </message>
</context>
<context>
    <name>vorn::SponsorBlockSection</name>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Parts of YouTube videos that viewers marked as sponsors, reminders and the like.</source>
        <translation>Partes de vídeos do YouTube que os espectadores marcaram como patrocínios, lembretes e afins.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>Segmentos do SponsorBlock</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>Servidor do SponsorBlock</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Patrocínio</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoção</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Lembrete de interação</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Música fora do tema</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Enrolação</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Todas as do próprio site</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>indisponíveis para este vídeo</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Idioma da legenda</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Onde salvar as legendas</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Os idiomas do vídeo carregado, primeiro os do próprio site.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Carregue um vídeo para escolher um dos idiomas dele.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Onde ficam</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Mudar para o tema escuro</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Mudar para o tema claro</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
